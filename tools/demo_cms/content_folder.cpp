/*
 * Loads a project's files into a map from relative path to bytes, each with the revision of its
 * last change. Put and Remove advance one shared counter, so a file's revision can be compared
 * with the folder's. Bytes are shared and constant: a pointer that Find gave out keeps its content
 * after the file is replaced or removed.
 */
#include "demo_cms/content_folder.h"

#include <filesystem>

#include "platform/core/errors.h"
#include "platform/core/files.h"

namespace quor::demo_cms {

namespace fs = std::filesystem;

ContentFolder::ContentFolder(const std::string& path) {
    if (path.empty()) {
        // Goes through Put like any file, which takes the revision from 1 to 2.
        Put("project.json", R"({"_id": "empty-project", "apikey": "empty-project-key"})");
        return;
    }
    if (!fs::exists(fs::path(path) / "project.json")) throw Error("There is no project.json in " + path);
    for (const auto& file : fs::recursive_directory_iterator(path)) {
        if (auto bytes = ReadFile(file.path())) Put(file.path().lexically_relative(path), std::move(*bytes));
    }
}

void ContentFolder::Put(const std::string& path, std::string bytes) {
    files[path] = {std::make_shared<const std::string>(std::move(bytes)), ++revision};
}

void ContentFolder::Remove(const std::string& path) {
    // Find is null for a removed file too, so removing one twice throws.
    if (!Find(path)) throw Error("There is no file " + path);
    // The entry stays, with null bytes and a new revision, so that JsonFilesIn can still tell of
    // the removal.
    files[path] = {nullptr, ++revision};
}

Bytes ContentFolder::Find(const std::string& path) const {
    const auto file = files.find(path);
    return file == files.end() ? nullptr : file->second.bytes;
}

std::map<std::string, ContentFolder::File> ContentFolder::JsonFilesIn(const std::string& folder) const {
    std::map<std::string, File> found;
    // "entries/a.json" is found as "a". Deeper folders match as well, so names must be unique in
    // the whole sub-folder.
    for (const auto& [path, file] : files)
        if (path.starts_with(folder + "/") && path.ends_with(".json")) found[fs::path(path).stem()] = file;
    return found;
}

}  // namespace quor::demo_cms
