#include <filesystem>
#include <unordered_set>

#include "platform/core/completion.h"
#include "store/asset_service.h"
#include "store/local_names.h"
#include "store/quor_one_file_utils.h"

namespace quor {
namespace {

namespace fs = std::filesystem;
using namespace QuorOneFileUtils;

std::string FileOf(const Asset& asset) {
    return asset.file ? PathIn(AssetPath(), asset.file->persistenceFilename) : "";
}
std::string ThumbnailOf(const ContentEntry& entry) {
    return PathIn(ThumbnailPath(), ThumbnailName(entry));
}
std::string ScreenshotOf(const ContentEntry& entry) {
    return PathIn(ScreenshotPath(), ScreenshotName(entry));
}

std::vector<std::string> FilesOf(const ContentEntry& entry) {
    std::vector<std::string> paths;
    for (const AssetPackPtr& pack : entry.assetPacks)
        for (const AssetPtr& asset : pack->assets) paths.push_back(FileOf(*asset));
    paths.push_back(ThumbnailOf(entry));
    paths.push_back(ScreenshotOf(entry));
    return paths;
}

// Any thread.
void RemoveFiles(const std::vector<std::string>& paths) {
    for (const std::string& path : paths)
        if (!path.empty()) fs::remove(path);
}

void RemoveFilesExcept(const std::string& folder, const std::unordered_set<std::string>& names) {
    if (!fs::is_directory(folder)) return;
    std::vector<std::string> orphans;
    for (const auto& file : fs::directory_iterator(folder))
        if (!file.is_directory() && !names.contains(file.path().filename())) orphans.push_back(file.path());
    RemoveFiles(orphans);
}

}  // namespace

void AssetService::DeleteContentEntry(const ContentEntryPtr& entry) {
    if (!entry) return;
    ClearContentEntryData(entry);
    userSettings.RemoveScannedContentEntry(entry->_id);
}

void AssetService::ClearContentEntryData(const ContentEntryPtr& entry) {
    if (!entry) return;
    RemoveFiles(FilesOf(*entry));
    contentEntryScreenshots.erase(entry->_id);
}

Task<> AssetService::DeleteContentEntryAsync(ContentEntryPtr entry) {
    if (!entry) co_return;
    co_await ClearContentEntryDataAsync(entry);
    userSettings.RemoveScannedContentEntry(entry->_id);
}

Task<> AssetService::ClearContentEntryDataAsync(ContentEntryPtr entry) {
    if (!entry) co_return;
    co_await RunOnWorker([paths = FilesOf(*entry)] { RemoveFiles(paths); });
    contentEntryScreenshots.erase(entry->_id);
}

void AssetService::DeleteAssetFile(const Asset& asset) {
    RemoveFiles({FileOf(asset)});
}

void AssetService::DeleteThumbnail(const ContentEntry& entry) {
    RemoveFiles({ThumbnailOf(entry)});
}

void AssetService::DeleteScreenshot(const ContentEntry& entry) {
    RemoveFiles({ScreenshotOf(entry)});
    contentEntryScreenshots.erase(entry._id);
}

void AssetService::CleanUpOrphanedFiles() const {
    CleanUpOrphanedAssetFiles();
    CleanUpOrphanedThumbnailFiles();
    CleanUpOrphanedScreenshotFiles();
    CleanUpOrphanedMarkerFiles();
}

void AssetService::CleanUpOrphanedAssetFiles() const {
    std::unordered_set<std::string> names;
    for (const ContentEntryPtr& entry : contentEntries) {
        for (const AssetPackPtr& pack : entry->assetPacks) {
            for (const AssetPtr& asset : pack->assets)
                if (asset->file) names.insert(asset->file->persistenceFilename);
        }
    }
    RemoveFilesExcept(AssetPath(), names);
}

void AssetService::CleanUpOrphanedThumbnailFiles() const {
    std::unordered_set<std::string> names;
    for (const ContentEntryPtr& entry : contentEntries)
        if (entry->thumbnail) names.insert(ThumbnailName(*entry));
    RemoveFilesExcept(ThumbnailPath(), names);
}

void AssetService::CleanUpOrphanedScreenshotFiles() const {
    std::unordered_set<std::string> names;
    for (const ContentEntryPtr& entry : contentEntries) names.insert(ScreenshotName(*entry));
    RemoveFilesExcept(ScreenshotPath(), names);
}

void AssetService::CleanUpOrphanedMarkerFiles() const {
    std::unordered_set<std::string> names;
    for (const MarkerPtr& marker : markers) names.insert(ImageName(*marker));
    RemoveFilesExcept(MarkerPath(), names);
}

}  // namespace quor
