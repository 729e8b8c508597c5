#include <algorithm>
#include <filesystem>
#include <unordered_set>

#include "model/requests.h"
#include "platform/core/completion.h"
#include "platform/core/errors.h"
#include "platform/core/frame_loop.h"
#include "store/asset_service.h"
#include "store/file_routes.h"
#include "store/quor_one_file_utils.h"

namespace quor {
namespace {

constexpr std::string_view DATASETS_FOLDER = "Datasets";

// Digesting a long video takes many frames' time, so a worker does it.
Task<std::vector<AssetPtr>> KeepOutdated(std::vector<AssetPtr> assets) {
    std::erase_if(assets, [](const AssetPtr& asset) { return !asset->file; });
    std::vector<std::pair<std::string, std::string>> pathsAndDigests;
    for (const AssetPtr& asset : assets)
        pathsAndDigests.emplace_back(QuorOneFileUtils::LocalPath(asset->file), asset->file->md5hash);

    const std::vector<FileStatus> statuses = co_await RunOnWorker([files = std::move(pathsAndDigests)] {
        std::vector<FileStatus> found;
        for (const auto& [path, digest] : files)
            found.push_back(QuorOneFileUtils::GetFileStatus(path, digest));
        return found;
    });
    std::vector<AssetPtr> outdated;
    for (std::size_t i = 0; i < assets.size(); ++i)
        if (statuses[i] != FileStatus::UP_TO_DATE) outdated.push_back(assets[i]);
    co_return outdated;
}

}  // namespace

Task<> AssetService::UpdateData(BusyHold progress) {
    co_await DownloadContentEntryGroups();
    co_await DownloadAllContentEntries();
    co_await DownloadDatasets(std::move(progress));
    if (downloadMarkers) co_await DownloadMarkers();
    InjectCrossReferences();
    SaveOfflineData();
}

Task<> AssetService::DownloadContentEntryGroups() {
    const auto response = co_await webservice.SendRequest(GetContentEntryGroupsRequest(projectId, apiKey));
    if (Succeeded(response)) InsertContentEntryGroups(response->contentEntryGroups);
}

Task<> AssetService::DownloadAllContentEntries() {
    auto response = co_await webservice.SendRequest(GetContentEntriesRequest(projectId, apiKey, true));
    if (Succeeded(response) && response->contententries)
        UpdateContentEntryList(std::move(*response->contententries));
}

void AssetService::UpdateContentEntryList(ContentEntries fresh) {
    std::unordered_set<std::string_view> freshIds;
    for (const ContentEntryPtr& entry : fresh) {
        Adopt(Require(entry));
        freshIds.insert(entry->_id);
    }
    std::vector<std::string> vanished;
    for (const ContentEntryPtr& entry : contentEntries) {
        if (freshIds.contains(entry->_id)) continue;
        ClearContentEntryData(entry);
        vanished.push_back(entry->_id);
    }
    if (!vanished.empty()) userSettings.RemoveScannedContentEntries(vanished);
    contentEntries = std::move(fresh);
}

Task<> AssetService::DownloadDatasets(BusyHold progress) {
    const auto response = co_await webservice.SendRequest(GetDatasetFileNames(projectId, apiKey));
    if (!response || !response->datasets) co_return;

    const auto counter = std::make_shared<DownloadProgressHandler>(std::move(progress));
    counter->filesToDownload = 2 * static_cast<int>(response->datasets->size());
    const std::string folder = std::filesystem::path(projectFolderPath) / DATASETS_FOLDER;
    for (const DataSetInfo& dataset : *response->datasets) {
        // Noted first, so that the older files still serve when the new ones cannot be stored.
        const std::string path = QuorOneFileUtils::PathIn(folder, dataset.xml);
        if (!path.empty() && std::ranges::find(datasetPaths, path) == datasetPaths.end())
            datasetPaths.push_back(path);
        co_await DownloadCounted(folder, dataset.xml,
                                 DatasetHelper::GetDataSetXMLRoute(projectId, apiKey, dataset.xml), counter);
        co_await DownloadCounted(folder, dataset.dat,
                                 DatasetHelper::GetDataSetDATRoute(projectId, apiKey, dataset.dat), counter);
    }
}

Task<> AssetService::DownloadMarkers() {
    const auto response = co_await webservice.SendRequest(GetAllMarkersRequest(projectId, apiKey));
    LogInfo("Downloading markers...");
    if (!Succeeded(response)) co_return;
    for (const MarkerPtr& marker : response->markers) {
        LogInfo("b64: {}", marker->image);
        InsertMarker(marker);
        CreateMarkerImage(*marker);
        GetMarkerImage(*marker);
        co_await EndOfFrame();
    }
}

Task<> AssetService::UpdateContentEntry(ContentEntryPtr entry, BusyHold progress) {
    ContentEntry& stored = Require(entry);
    const auto response = co_await webservice.SendRequest(GetContentEntriesRequest(projectId, apiKey, true));
    if (Succeeded(response) && response->contententries) {
        const auto fresh = std::ranges::find(*response->contententries, stored._id, &ContentEntry::_id);
        if (fresh != response->contententries->end()) stored.UpdateData(**fresh);
    }
    InjectPersistentFilename(stored);
    CleanUpOrphanedAssetFiles();
    co_await DownloadOutdatedFiles({entry}, std::move(progress));
}

Task<bool> AssetService::IsFullyDownloadedAsync(ContentEntryPtr entry) const {
    co_return (co_await KeepOutdated(GetFilteredAssets(entry))).empty();  // NOLINT(bugprone-standalone-empty)
}

Task<> AssetService::UpdateAllAssetFiles() {
    co_await UpdateData();
    co_await DownloadOutdatedFiles(contentEntries, {});
}

Task<> AssetService::DownloadOutdatedFiles(ContentEntries entries, BusyHold progress) {
    std::vector<AssetPtr> chosen;
    for (const ContentEntryPtr& entry : entries)
        std::ranges::move(GetFilteredAssets(entry), std::back_inserter(chosen));
    co_await UpdateAssetFiles(co_await KeepOutdated(std::move(chosen)), std::move(progress));
}

Task<> AssetService::UpdateAssetFiles(std::vector<AssetPtr> assets, BusyHold progress) {
    std::erase_if(assets, [](const AssetPtr& asset) { return !Require(asset).file; });
    const auto counter = std::make_shared<DownloadProgressHandler>(std::move(progress));
    counter->filesToDownload = static_cast<int>(assets.size());
    for (const AssetPtr& asset : assets) {
        const std::string& name = asset->file->persistenceFilename;
        co_await DownloadCounted(QuorOneFileUtils::GetActualPath(name), name,
                                 AssetHelper::GetAssetRoute(*asset, apiKey), counter);
    }
}

// Each run counts its own files, so that two at once do not mix their numbers.
Task<> AssetService::DownloadCounted(std::string folder, std::string name, std::string route,
                                     std::shared_ptr<DownloadProgressHandler> progress) {
    co_await QuorOneFileUtils::DownloadFile(folder, name, Host() + route,
                                            [progress](float share) { progress->SetProgress(share); });
    ++progress->filesDownloaded;
}

}  // namespace quor
