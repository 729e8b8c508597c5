#include <algorithm>
#include <unordered_set>

#include "store/asset_service.h"
#include "store/quor_one_file_utils.h"

namespace quor {
namespace {

bool IsMoreSpecific(const Asset& later, const Asset& choice) {
    return (choice.platform == PlatformType::UNIVERSAL && later.platform != PlatformType::UNIVERSAL) ||
           (choice.language == "" && later.language != "");
}

template <class List, class Test>
List Select(const List& list, Test test) {
    List selected;
    std::ranges::copy_if(list, std::back_inserter(selected), test);
    return selected;
}

}  // namespace

AssetPtr AssetService::GetFilteredAsset(const AssetPackPtr& pack, const AssetFilter* filter) const {
    if (!pack) return nullptr;
    if (!filter) filter = &defaultFilter;
    AssetPtr choice;
    for (const AssetPtr& asset : pack->assets)
        if (filter->MatchesFilter(*asset) && (!choice || IsMoreSpecific(*asset, *choice))) choice = asset;
    return choice;
}

std::vector<AssetPtr> AssetService::GetFilteredAssets(const ContentEntryPtr& entry,
                                                      const AssetFilter* filter) const {
    if (!entry) return {};
    std::vector<AssetPtr> assets;
    for (const AssetPackPtr& pack : entry->assetPacks)
        if (AssetPtr asset = GetFilteredAsset(pack, filter)) assets.push_back(std::move(asset));
    return assets;
}

AssetPackPtr AssetService::GetRootAssetPack(const ContentEntryPtr& entry) {
    if (!entry || entry->assetPacks.empty()) return nullptr;
    const AssetPackPtr named = GetAssetPack(entry, entry->rootAssetPackId);
    return named ? named : entry->assetPacks.front();
}

AssetPackPtr AssetService::GetAssetPack(const ContentEntryPtr& entry, const std::string& assetPackId) {
    if (!entry) return nullptr;
    const auto pack = std::ranges::find(entry->assetPacks, assetPackId, &AssetPack::_id);
    return pack == entry->assetPacks.end() ? nullptr : *pack;
}

AssetPtr AssetService::GetRootAssetByMarkerId(const std::string& markerId) const {
    return GetAsset(GetRootAssetPack(FindEntryOfTarget(markerId)));
}

bool AssetService::IsFullyDownloaded(const ContentEntryPtr& entry) const {
    return std::ranges::all_of(GetFilteredAssets(entry), [](const AssetPtr& asset) {
        return !asset->file || QuorOneFileUtils::GetFileStatus(asset->file) == FileStatus::UP_TO_DATE;
    });
}

ContentEntries AssetService::GetAllContentEntriesByGroupId(const std::optional<std::string>& groupId) const {
    return Select(contentEntries, [&](const auto& entry) { return entry->contentEntryGroupId == groupId; });
}

ContentEntries AssetService::GetAllFilteredContentEntriesByGroupId(
    const std::optional<std::string>& groupId) const {
    return Select(GetAllContentEntriesByGroupId(groupId),
                  [&](const auto& entry) { return IsVisibleInArchive(entry); });
}

ContentEntryGroups AssetService::GetAllNotEmptyContentEntryGroups() const {
    std::unordered_set<std::string_view> used;
    for (const ContentEntryPtr& entry : contentEntries)
        if (entry->contentEntryGroupId && IsVisibleInArchive(entry)) used.insert(*entry->contentEntryGroupId);
    return Select(contentEntryGroups, [&](const auto& group) { return used.contains(group->_id); });
}

ContentEntries AssetService::GetViewedContentEntries() const {
    return Select(contentEntries, [&](const auto& entry) { return WasViewed(entry); });
}

ContentEntries AssetService::GetViewedContentEntriesByGroupId(
    const std::optional<std::string>& groupId) const {
    return Select(GetAllContentEntriesByGroupId(groupId),
                  [&](const auto& entry) { return WasViewed(entry); });
}

bool AssetService::WasViewed(const ContentEntryPtr& entry) const {
    return userSettings.UserHasAlreadyScannedContentEntry(entry->_id) && GetAsset(GetRootAssetPack(entry));
}

bool AssetService::IsVisibleInArchive(const ContentEntryPtr& entry) const {
    return entry->archiveVisibility == ArchiveVisibilityType::SHOW_ALWAYS ||
           (entry->archiveVisibility == ArchiveVisibilityType::SHOW_SCANNED && WasViewed(entry));
}

}  // namespace quor
