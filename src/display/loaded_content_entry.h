#pragma once

#include <memory>

#include "model/forward.h"

namespace quor {

// What a content source hands to a viewer. The display refreshes the pack and the asset once it
// has updated the entry.
struct LoadedContentEntry {
    ContentEntryPtr contentEntry;
    AssetPackPtr assetPack;  // the entry's root pack
    AssetPtr asset;          // that pack's asset for this device; may be empty
};

using LoadedContentEntryPtr = std::shared_ptr<LoadedContentEntry>;

}  // namespace quor
