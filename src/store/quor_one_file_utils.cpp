/*
 * Maps file names to folders, compares local files with their expected digests and downloads new
 * ones. A download is written under a temporary name in the base folder and moved to its target
 * only after the transfer succeeded, so a broken transfer never touches the file in use. PathIn
 * checks each target name before anything is fetched. While the transfer runs, a second task
 * reports its progress through a shared atomic.
 */
#include "store/quor_one_file_utils.h"

#include <climits>
#include <filesystem>

#include "net/transfer.h"
#include "platform/core/completion.h"
#include "platform/core/guid.h"
#include "platform/core/scope_exit.h"
#include "platform/engine/engine.h"
#include "store/file_digest.h"

namespace quor {
namespace {

namespace fs = std::filesystem;

// Unfinished downloads lie in the base folder itself, where the orphan clean-up does not look.
constexpr std::string_view kUnfinishedEnding = ".downloading";

// Empty until ConfigureFilePath is called; BaseFolder then falls back to the device's data path.
std::string localFileDirectory;

std::string BaseFolder() {
    return localFileDirectory.empty() ? Engine::Current().device.persistentDataPath : localFileDirectory;
}

std::string InBaseFolder(std::string_view name) {
    return fs::path(BaseFolder()) / name;
}

bool IsFile(const std::string& path) {
    std::error_code error;
    // With the error code, a path that cannot be examined counts as no file instead of throwing.
    return fs::is_regular_file(path, error);
}

Task<> ReportEveryFrame(std::shared_ptr<std::atomic<float>> progress,
                        QuorOneFileUtils::ProgressHandler handler) {
    // An empty handler ends the task at once; with one, the loop runs until the task is cancelled.
    while (handler) {
        handler(*progress);
        co_await NextFrame();
    }
}

Task<HttpResponse> TransferWithProgress(HttpRequest request, QuorOneFileUtils::ProgressHandler handler) {
    request.progress = std::make_shared<std::atomic<float>>(0);
    Task<> reporting = ReportEveryFrame(request.progress, handler);
    // Runs on every way out, an exception included; without it the reporting loop would go on
    // after the transfer.
    const ScopeExit stopReporting([&] { reporting.Cancel(); });
    HttpResponse response = co_await Transfer(std::move(request));
    // The last frame's report may have been below 1, so the end is reported explicitly, after a
    // failed transfer too.
    if (handler) handler(1);
    co_return response;
}

}  // namespace

namespace QuorOneFileUtils {

void ConfigureFilePath(const std::string& folderPath) {
    fs::create_directories(folderPath);
    localFileDirectory = folderPath;
    std::error_code error;
    // This takes every file with the unfinished ending, so it must not run while a download is
    // writing to this folder.
    for (const auto& file : fs::directory_iterator(folderPath, error))
        if (file.path().extension() == kUnfinishedEnding) fs::remove(file, error);
}

std::string AssetPath() {
    return InBaseFolder("Assets");
}
std::string ThumbnailPath() {
    return InBaseFolder("Thumbnails");
}
std::string ScreenshotPath() {
    return InBaseFolder("Screenshots");
}
std::string MarkerPath() {
    return InBaseFolder("Markers");
}
std::string CEGThumbnailPath() {
    return InBaseFolder("CEGThumbnails");
}

// Endings are compared with their case, and a name with none of them belongs to the base folder.
// The leading dots keep the kinds apart: "x.cegthumbnail" does not end in ".thumbnail".
std::string GetActualPath(std::string_view filename) {
    for (const std::string_view ending : {".asset", ".mp3", ".mp4", ".wmv"})
        if (filename.ends_with(ending)) return AssetPath();
    if (filename.ends_with(".thumbnail")) return ThumbnailPath();
    if (filename.ends_with(".screenshot")) return ScreenshotPath();
    if (filename.ends_with(".marker")) return MarkerPath();
    if (filename.ends_with(".cegthumbnail")) return CEGThumbnailPath();
    return BaseFolder();
}

std::string PathIn(const std::string& folder, std::string_view name) {
    // The explicit length is needed because the third character is a NUL, at which a plain literal
    // would be cut off.
    constexpr std::string_view kForbidden("/\\\0", 3);
    const bool usable = !name.empty() && name.size() <= NAME_MAX && name != "." && name != ".." &&
                        name.find_first_of(kForbidden) == name.npos;
    return usable ? (fs::path(folder) / name).string() : "";
}

std::string LocalPath(const std::optional<FileData>& fileData) {
    if (!fileData) return {};
    return PathIn(GetActualPath(fileData->persistenceFilename), fileData->persistenceFilename);
}

FileStatus GetFileStatus(const std::optional<FileData>& fileData) {
    return fileData ? GetFileStatus(LocalPath(fileData), fileData->md5hash) : FileStatus::NOT_EXISTING;
}

FileStatus GetFileStatus(const std::string& path, std::string_view md5hash) {
    // An empty path, as PathIn gives for an unusable name, has no digest either and so counts as
    // not existing. The digest is in lower case, and the expected hash must be too in order to
    // match.
    const std::string digest = FileDigest(path);
    if (digest.empty()) return FileStatus::NOT_EXISTING;
    return digest == md5hash ? FileStatus::UP_TO_DATE : FileStatus::NEEDS_UPDATE;
}

Task<> DownloadFile(std::string path, std::string persistentFileName, std::string url,
                    ProgressHandler progressHandler) {
    const std::string target = PathIn(path, persistentFileName);
    if (target.empty()) {
        LogError("Not downloading \"{}\": it is not a plain file name", persistentFileName);
        co_return;
    }
    // A new name for each download keeps two downloads of the same target from writing into one
    // file.
    const std::string unfinished = InBaseFolder(NewGuid().append(kUnfinishedEnding));
    // After a successful rename nothing is left under this name, and removing a missing file is no
    // error.
    const ScopeExit removeUnfinished([&] { fs::remove(unfinished); });

    const HttpResponse response = co_await TransferWithProgress(
        {.url = std::move(url), .outputFile = unfinished}, std::move(progressHandler));
    if (response.Failed()) {
        LogInfo("<color=red>{}</color>", response.error);
        co_return;
    }
    // Replacing a large file takes longer than a frame.
    co_await RunOnWorker([path, unfinished, target] {
        fs::create_directories(path);
        // The rename replaces an older target, which stays in place until this moment.
        fs::rename(unfinished, target);
    });
}

Task<> DownloadAssetFile(const FileData& fileData, std::string url, ProgressHandler progressHandler) {
    // Not a coroutine itself: the record is read before the call returns, and DownloadFile holds
    // its strings by value, so `fileData` need not outlive the download.
    return DownloadFile(GetActualPath(fileData.persistenceFilename), fileData.persistenceFilename,
                        std::move(url), std::move(progressHandler));
}

}  // namespace QuorOneFileUtils

bool DataExtensions::AssetOnDisk(const Asset& asset) {
    // Tests only that the file is there; its digest is not compared, so an outdated file counts as
    // well.
    return IsFile(QuorOneFileUtils::LocalPath(asset.file));
}

}  // namespace quor
