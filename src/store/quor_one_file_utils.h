#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "model/content.h"
#include "platform/core/task.h"

namespace quor {

enum class FileStatus { NOT_EXISTING, UP_TO_DATE, NEEDS_UPDATE };

// Where the store's files lie, and how one is fetched. Main thread only, but for the two marked.
namespace QuorOneFileUtils {

// Makes `folderPath` the base folder, which is the data folder until then. It is created when
// missing, and rid of the downloads that an earlier run left unfinished.
void ConfigureFilePath(const std::string& folderPath);

std::string AssetPath();
std::string ThumbnailPath();
std::string ScreenshotPath();
std::string MarkerPath();
std::string CEGThumbnailPath();
// The folder in which a file with that ending lies.
std::string GetActualPath(std::string_view filename);

// The path of the file `name` in `folder`. Names come from the CMS and from stored files, so one
// that would leave the folder gives the empty path, which names no file. Any thread.
std::string PathIn(const std::string& folder, std::string_view name);
// The path of a record's local file, by the same rule; empty also for no record.
std::string LocalPath(const std::optional<FileData>& fileData);

// Both read the whole file, unless it is unchanged since it was last digested.
FileStatus GetFileStatus(const std::optional<FileData>& fileData);
FileStatus GetFileStatus(const std::string& path, std::string_view md5hash);  // any thread

// Hears a download's progress from 0 to 1, once a frame; may be empty.
using ProgressHandler = std::function<void(float)>;

// A failed transfer is logged and leaves an older file as it was. The task fails only when the
// file cannot be written.
Task<> DownloadFile(std::string path, std::string persistentFileName, std::string url,
                    ProgressHandler progressHandler);
Task<> DownloadAssetFile(const FileData& fileData, std::string url, ProgressHandler progressHandler);

}  // namespace QuorOneFileUtils

namespace DataExtensions {

// Whether some version of the asset's file is there.
bool AssetOnDisk(const Asset& asset);

}  // namespace DataExtensions

}  // namespace quor
