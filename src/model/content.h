#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/behaviour_records.h"
#include "model/forward.h"
#include "model/platform_type.h"
#include "platform/core/date_time.h"

// A project's content. No list holds a null once read. A record owns what lies below it; the links
// upwards are weak and are set by DataExtensions::InjectDependencies. Size sums stop at 4 GB - 1.
namespace quor {

enum class AssetPackType { ASSETBUNDLE, IMAGE, VIDEO, PDF, UI, AUDIO };
constexpr auto EnumNames(AssetPackType) {
    return std::array{"ASSETBUNDLE", "IMAGE", "VIDEO", "PDF", "UI", "AUDIO"};
}

enum class ArchiveVisibilityType { SHOW_ALWAYS, SHOW_SCANNED, SHOW_NEVER };
constexpr auto EnumNames(ArchiveVisibilityType) {
    return std::array{"SHOW_ALWAYS", "SHOW_SCANNED", "SHOW_NEVER"};
}

// A downloadable file.
struct FileData {
    std::string filename;  // on the server
    std::string md5hash;   // lower-case hex
    std::uint32_t filesize = 0;
    std::string persistenceFilename;  // in the local store, which sets it
    std::weak_ptr<Asset> parent;      // empty for a thumbnail or a group's image

    void Members(json::MemberTable& member);
};

// One variant of a pack's content.
struct Asset {
    bool IsValidForPlatform(PlatformType wanted) const {
        return platform == PlatformType::UNIVERSAL || platform == wanted;
    }
    std::uint32_t FileSize() const { return file ? file->filesize : 0; }

    std::string _id;
    std::string name;
    PlatformType platform{};
    std::optional<std::string> language;  // "" is any language, which an absent one is not
    DateTime validityStart;
    DateTime validityEnd;
    std::string type;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t length = 0;
    std::optional<FileData> file;

    std::weak_ptr<AssetPack> parent;
    std::string entryId;  // keeps the file downloadable after an update has replaced the pack

    void Members(json::MemberTable& member);
};

struct LocalizedText {
    std::string lang;
    std::string msg;

    void Members(json::MemberTable& member);
};

// A unit of loadable content.
struct AssetPack {
    // What to tell the user when no asset fits the device; empty for a language without a text.
    std::string GetAssetMatchErrorMessage(std::string_view currentLang) const;
    // Of all assets that are valid for this platform.
    std::uint32_t FileSize() const;

    std::string _id;
    std::string name;
    std::string description;
    AssetPackType type{};
    std::vector<AssetPtr> assets;
    AssetPackBehaviours behaviours;
    std::vector<LocalizedText> assetMatchErrorMessage;

    std::weak_ptr<ContentEntry> parent;

    void Members(json::MemberTable& member);
};

struct ContentEntry : std::enable_shared_from_this<ContentEntry> {
    ContentEntry() = default;
    ContentEntry(std::string name, std::string description, std::string projectId);

    std::uint32_t FileSize() const;
    // Takes over all of `source` but its ids and its name. The packs are shared, and then link here.
    void UpdateData(const ContentEntry& source);

    std::string _id;
    std::string projectId;
    std::string rootAssetPackId;
    std::string name;
    std::string description;
    std::optional<std::string> contentEntryGroupId;
    std::optional<FileData> thumbnail;
    std::vector<AssetPackPtr> assetPacks;
    ArchiveVisibilityType archiveVisibility{};
    float scaling = 1;
    std::vector<BehaviourVariableData> behaviourVariables;

    void Members(json::MemberTable& member);
};

struct ContentEntryGroup {
    std::string _id;
    std::string title;
    std::string description;
    std::optional<FileData> image;

    void Members(json::MemberTable& member);
};

struct Marker {
    // `image` without the prefix of a data URL.
    std::string_view ImageBase64() const;

    std::string name;
    std::int32_t width = 0;
    std::string image;      // a data URL
    std::string target_id;  // what cloud recognition reports
    float rating = 0;
    std::string _id;
    std::string projectId;
    std::string comment;
    std::string contentEntryId;
    DateTime created;
    DateTime lastmodified;
    bool deleted = false;

    ContentEntryPtr _entry;  // resolved by the store

    void Members(json::MemberTable& member);
};

// AssetOnDisk, which needs the store, is in store/quor_one_file_utils.h.
namespace DataExtensions {

void InjectDependencies(ContentEntry& entry);
void InjectDependencies(const AssetPackPtr& pack);
void InjectDependencies(const AssetPtr& asset);

}  // namespace DataExtensions

}  // namespace quor
