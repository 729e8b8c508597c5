#include <algorithm>

#include "model/requests.h"
#include "platform/core/log.h"
#include "store/asset_service.h"

namespace quor {

Task<ContentEntryPtr> AssetService::DownloadContentEntryById(std::string contentEntryId) {
    if (!FindEntry(contentEntryId)) {
        const auto response = co_await webservice.SendRequest(
            GetSpecificContentEntriesRequest(projectId, apiKey, {contentEntryId}, true));
        if (Succeeded(response) && response->contententries) InsertContentEntries(*response->contententries);
    }
    co_return MarkScanned(FindEntry(contentEntryId));
}

Task<ContentEntryPtr> AssetService::DownloadContentEntryByDatasetTargetName(std::string datasetTargetName) {
    if (datasetTargetNameToContentEntryID.contains(datasetTargetName))
        co_return co_await DownloadContentEntryById(datasetTargetNameToContentEntryID[datasetTargetName]);

    const auto response = co_await webservice.SendRequest(
        GetContentEntryByDatasetMarkerName(projectId, datasetTargetName, apiKey, true));
    if (!Succeeded(response) || !response->contentEntry) co_return nullptr;
    InsertContentEntry(response->contentEntry);
    datasetTargetNameToContentEntryID[datasetTargetName] = response->contentEntry->_id;
    co_return MarkScanned(response->contentEntry);
}

Task<ContentEntryPtr> AssetService::GetContentEntryByMarkerTargetId(std::string targetId) {
    if (ContentEntryPtr stored = FindEntryOfTarget(targetId)) co_return MarkScanned(std::move(stored));

    const auto response =
        co_await webservice.SendRequest(GetContentEntryByTargetIDRequest(projectId, targetId, apiKey, true));
    if (!response || !response->contentEntry) co_return nullptr;
    // Also an entry that is not stored must not keep local names of the server's choosing.
    Adopt(*response->contentEntry);
    if (response->success) InsertContentEntry(response->contentEntry);
    co_return MarkScanned(response->contentEntry);
}

Task<std::optional<ContentEntries>> AssetService::DownloadContentEntryByLocation(float latitude,
                                                                                 float longitude,
                                                                                 float range) {
    auto response = co_await webservice.SendRequest(
        GetContentEntryByGeoLocation(latitude, longitude, range, projectId, apiKey, true));
    if (!response || !response->contententries) co_return std::nullopt;
    for (const ContentEntryPtr& entry : *response->contententries) Adopt(*entry);
    if (response->success) InsertContentEntries(*response->contententries);
    co_return std::move(response->contententries);
}

MarkerPtr AssetService::GetMarkerByMarkerTargetId(const std::string& targetId) const {
    const auto marker = std::ranges::find(markers, targetId, &Marker::target_id);
    return marker == markers.end() ? nullptr : *marker;
}

std::vector<MarkerPtr> AssetService::GetHiddenMarkers() const {
    std::vector<MarkerPtr> hidden;
    for (const MarkerPtr& marker : markers) {
        if (!userSettings.UserHasAlreadyScannedContentEntry(marker->contentEntryId) &&
            FindEntry(marker->contentEntryId))
            hidden.push_back(marker);
    }
    return hidden;
}

ContentEntryPtr AssetService::FindEntry(const std::string& id) const {
    const auto entry = std::ranges::find(contentEntries, id, &ContentEntry::_id);
    return entry == contentEntries.end() ? nullptr : *entry;
}

ContentEntryPtr AssetService::FindEntryOfTarget(const std::string& targetId) const {
    const MarkerPtr marker = GetMarkerByMarkerTargetId(targetId);
    return marker ? FindEntry(marker->contentEntryId) : nullptr;
}

ContentEntryPtr AssetService::MarkScanned(ContentEntryPtr entry) {
    // On a full or read-only disk the mark lasts for this run only; what was found is shown all the same.
    if (entry) LogErrorsOf([&] { userSettings.AddScannedContentEntry(entry->_id); });
    return entry;
}

}  // namespace quor
