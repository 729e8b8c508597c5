#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/content.h"
#include "net/webservice_util.h"
#include "platform/core/task.h"
#include "platform/engine/texture.h"
#include "store/asset_filter.h"
#include "store/busy_indicator.h"
#include "store/download_progress_handler.h"
#include "store/user_settings.h"

namespace quor {

// The local copy of one CMS project: its records, and their files in the project folder, which must
// be the base folder of QuorOneFileUtils. Owned through a shared_ptr; main thread only.
//
// A request or download that fails is logged and changes nothing. Only a file that cannot be
// written or deleted makes an operation throw. Each section below is one source file.
class AssetService : public std::enable_shared_from_this<AssetService> {
public:
    enum class CacheConiguration { PRELOAD_DATA, PRELOAD_DATA_AND_ASSETS };

    // Starts from the offline copy.
    AssetService(std::string host, std::string projectId, std::string apiKey, bool downloadMarkers,
                 std::string projectFolderPath);

    const std::string& Host() const { return webservice.Host(); }
    const std::string& ProjectId() const { return projectId; }
    const std::string& ApiKey() const { return apiKey; }
    // The description files of the datasets asked for in this run.
    const std::vector<std::string>& DatasetPaths() const { return datasetPaths; }
    const AssetFilter& Filter() const { return defaultFilter; }

    // ---- Lists and their offline copy. An inserted record replaces its namesake and goes last.

    // The store's own lists, which may change during any wait.
    const ContentEntries& GetAllContentEntries() const { return contentEntries; }
    const ContentEntryGroups& GetAllContentEntryGroups() const { return contentEntryGroups; }

    void LoadOfflineData();
    void SaveOfflineData() const;
    void InsertContentEntry(const ContentEntryPtr& entry) { InsertContentEntries({entry}); }
    void InsertContentEntries(const ContentEntries& entries);
    void InsertContentEntryGroup(const ContentEntryGroupPtr& group) { InsertContentEntryGroups({group}); }
    void InsertContentEntryGroups(const ContentEntryGroups& groups);
    // Links the markers to their entries.
    void InjectCrossReferences();
    // Gives the entry's file records their local names.
    static void InjectPersistentFilename(ContentEntry& entry);

    // ---- Lookups. They store what the CMS sends and, but for the one by location, mark what they
    // find as scanned.

    Task<ContentEntryPtr> DownloadContentEntryById(std::string contentEntryId);
    Task<ContentEntryPtr> DownloadContentEntryByDatasetTargetName(std::string datasetTargetName);
    Task<ContentEntryPtr> GetContentEntryByMarkerTargetId(std::string targetId);
    Task<std::optional<ContentEntries>> DownloadContentEntryByLocation(float latitude, float longitude,
                                                                       float range);
    MarkerPtr GetMarkerByMarkerTargetId(const std::string& targetId) const;
    // The markers of stored entries that the user has not scanned yet.
    std::vector<MarkerPtr> GetHiddenMarkers() const;
    // Marks the entry as scanned.
    void ArchiveCheat(const std::string& contentEntryId) {
        userSettings.AddScannedContentEntry(contentEntryId);
    }

    // ---- Synchronisation. A run of downloads writes how far it is through the busy panel's hold that
    // it is given, if any: that of the job that started it.

    // Groups, entries, datasets and markers; then the offline copy.
    Task<> UpdateData(BusyHold progress = {});
    Task<> UpdateDataSets() { return DownloadDatasets(); }
    Task<> DownloadContentEntryGroups();
    Task<> DownloadAllContentEntries();
    Task<> DownloadDatasets(BusyHold progress = {});
    Task<> DownloadMarkers();
    // Entries that `fresh` lacks lose their files and their scanned mark.
    void UpdateContentEntryList(ContentEntries fresh);
    // Updates the record in place, which gives it new packs, and fetches its outdated files.
    Task<> UpdateContentEntry(ContentEntryPtr entry, BusyHold progress = {});
    // UpdateData, then the outdated files of all entries.
    Task<> UpdateAllAssetFiles();
    // These fetch the files whatever their status, one after another.
    Task<> UpdateAssetFiles(std::vector<AssetPtr> assets, BusyHold progress = {});
    Task<> UpdateAssetFile(AssetPtr asset, BusyHold progress = {}) {
        return UpdateAssetFiles({std::move(asset)}, std::move(progress));
    }

    // ---- Deletion. Records stay listed; no entry means nothing to do.

    // Its files and its scanned mark.
    void DeleteContentEntry(const ContentEntryPtr& entry);
    // The files of all its variants, its thumbnail and its screenshot.
    void ClearContentEntryData(const ContentEntryPtr& entry);
    // The same two, with the files removed on a worker.
    Task<> DeleteContentEntryAsync(ContentEntryPtr entry);
    Task<> ClearContentEntryDataAsync(ContentEntryPtr entry);
    void DeleteAssetFile(const Asset& asset);
    void DeleteThumbnail(const ContentEntry& entry);
    void DeleteScreenshot(const ContentEntry& entry);

    // Removes the files that no stored record names.
    void CleanUpOrphanedFiles() const;
    void CleanUpOrphanedAssetFiles() const;
    void CleanUpOrphanedThumbnailFiles() const;
    void CleanUpOrphanedScreenshotFiles() const;
    void CleanUpOrphanedMarkerFiles() const;

    // ---- Selection. No record, or no match, gives none.

    // The variant that this device shows.
    AssetPtr GetAsset(const AssetPackPtr& pack) const { return GetFilteredAsset(pack); }
    // No filter means the default one.
    AssetPtr GetFilteredAsset(const AssetPackPtr& pack, const AssetFilter* filter = nullptr) const;
    std::vector<AssetPtr> GetFilteredAssets(const ContentEntryPtr& entry,
                                            const AssetFilter* filter = nullptr) const;
    static AssetPackPtr GetRootAssetPack(const ContentEntryPtr& entry);
    static AssetPackPtr GetAssetPack(const ContentEntryPtr& entry, const std::string& assetPackId);
    AssetPtr GetRootAssetByMarkerId(const std::string& markerId) const;
    // Whether the chosen file of every pack is there and current. The first test of a file reads it whole.
    bool IsFullyDownloaded(const ContentEntryPtr& entry) const;
    // The same on a worker.
    Task<bool> IsFullyDownloadedAsync(ContentEntryPtr entry) const;

    // No id gives the entries without a group.
    ContentEntries GetAllContentEntriesByGroupId(const std::optional<std::string>& groupId) const;
    // Those of them that the archive may show, and the groups that have any such.
    ContentEntries GetAllFilteredContentEntriesByGroupId(const std::optional<std::string>& groupId) const;
    ContentEntryGroups GetAllNotEmptyContentEntryGroups() const;
    // Scanned, and with a root asset for this device.
    ContentEntries GetViewedContentEntries() const;
    ContentEntries GetViewedContentEntriesByGroupId(const std::optional<std::string>& groupId) const;

    // ---- Pictures. What is missing or cannot be decoded gives none.

    // Fetched when the file is not current; a new texture every time.
    Task<std::shared_ptr<Texture>> GetContentEntryThumbnail(ContentEntryPtr entry);
    Task<std::shared_ptr<Texture>> GetContentEntryGroupImage(ContentEntryGroupPtr group);
    // Kept as RGB, 8 bits a channel, without alpha.
    void StoreContentEntryScreenshot(const ContentEntry& entry, const Texture& texture) const;
    // Sprites are kept once loaded.
    Sprite GetContentEntryScreenShot(const ContentEntry& entry);
    void CreateMarkerImage(const Marker& marker) const;
    Sprite GetMarkerImage(const Marker& marker);

private:
    static void Adopt(ContentEntry& entry);
    void InsertMarker(const MarkerPtr& marker);
    ContentEntryPtr FindEntry(const std::string& id) const;
    ContentEntryPtr FindEntryOfTarget(const std::string& targetId) const;
    ContentEntryPtr MarkScanned(ContentEntryPtr entry);
    Task<> DownloadOutdatedFiles(ContentEntries entries, BusyHold progress);
    Task<> DownloadCounted(std::string folder, std::string name, std::string route,
                           std::shared_ptr<DownloadProgressHandler> progress);
    bool WasViewed(const ContentEntryPtr& entry) const;
    bool IsVisibleInArchive(const ContentEntryPtr& entry) const;

    WebserviceUtil webservice;
    std::string projectId;
    std::string apiKey;
    bool downloadMarkers;
    std::string projectFolderPath;
    AssetFilter defaultFilter;
    UserSettings userSettings;

    std::vector<MarkerPtr> markers;
    ContentEntries contentEntries;
    ContentEntryGroups contentEntryGroups;
    std::vector<std::string> datasetPaths;
    std::unordered_map<std::string, std::string> datasetTargetNameToContentEntryID;
    std::unordered_map<std::string, Sprite> markerSprites;
    std::unordered_map<std::string, Sprite> contentEntryScreenshots;
};

}  // namespace quor
