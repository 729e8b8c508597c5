#pragma once

#include <memory>
#include <vector>

namespace quor {

struct Asset;
struct AssetPack;
struct ContentEntry;
struct ContentEntryGroup;
struct FileData;
struct Marker;

// The store and its users share these records; an empty pointer stands for none.
using AssetPtr = std::shared_ptr<Asset>;
using AssetPackPtr = std::shared_ptr<AssetPack>;
using ContentEntryPtr = std::shared_ptr<ContentEntry>;
using ContentEntryGroupPtr = std::shared_ptr<ContentEntryGroup>;
using MarkerPtr = std::shared_ptr<Marker>;

using ContentEntries = std::vector<ContentEntryPtr>;
using ContentEntryGroups = std::vector<ContentEntryGroupPtr>;

}  // namespace quor
