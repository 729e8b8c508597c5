/*
 * Gives the store tests a CMS with a little content and helpers to read and plant files in the
 * project folder. The constructor fills the CMS alone; a test moves content into the store by an
 * update or a lookup. Expectations then compare the files on disk and the ids of the records held
 * in memory.
 */
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/core/files.h"
#include "platform/device/image_codec.h"
#include "support/cms/cms_test.h"

namespace quor::test {

using testing::ElementsAre;
using testing::IsEmpty;

// A small project: "fox" in the group "animals", and "owl", which is shown once it is scanned.
class StoreTest : public CmsTest {
protected:
    // The base constructor has already installed the ImageCodec that Png needs. The tests rely on
    // these values, such as the picture's width of 4 and the two files of the fox, so a change
    // here reaches many expectations.
    StoreTest() {
        cms.Put("files/fox.bin", "fox, first version");
        cms.Put("files/call.mp3", "a call");
        cms.Put("files/small.png", Png(4, 2));
        cms.Put("files/set.xml", "<xml/>");
        cms.Put("files/set.dat", "data");
        cms.Put("datasets.json", R"([{"xml": "set.xml", "dat": "set.dat"}])");
        cms.Put("groups.json", R"([{"_id": "animals", "image": "small.png"}, {"_id": "birds"}])");
        cms.Put("entries/fox.json", R"({"contentEntryGroupId": "animals", "thumbnail": "small.png",
            "location": {"latitude": 50, "longitude": 8}, "assetPacks": [
            {"assets": [{"_id": "body", "file": "fox.bin"}]}, {"assets": [{"_id": "bark", "file": "call.mp3"}]}]})");
        cms.Put("entries/owl.json", R"({"contentEntryGroupId": "birds", "archiveVisibility": "SHOW_SCANNED",
            "datasetTargets": ["tree top"], "markers": [{"name": "moon", "image": "small.png"}],
            "assetPacks": [{"assets": [{"_id": "hoot", "file": "call.mp3"}]}]})");
    }

    std::string Png(int width, int height) const {
        return device.Get<ImageCodec>().EncodePng({width, height});
    }

    // Paths are relative to the project folder.
    std::string PathOf(const std::string& path) const { return client->ProjectFolderPath() + path; }
    // Gives nullopt for a file that cannot be read, which tests use to check absence.
    std::optional<std::string> Stored(const std::string& path) const { return ReadFile(PathOf(path)); }
    // Creates the missing parent folders, so a path can also be used to put a folder where the app
    // expects a file.
    void Plant(const std::string& path, std::string_view bytes = "planted") const {
        std::filesystem::create_directories(std::filesystem::path(PathOf(path)).parent_path());
        WriteFileAtomically(PathOf(path), bytes);
    }
    // Names come back sorted, whatever order the disk gives, so ElementsAre can list them
    // alphabetically. Subfolders and their content are left out.
    std::set<std::string> FilesIn(const std::string& folder) const {
        std::set<std::string> names;
        // With an error code the iterator of a missing folder is simply at its end, so the result
        // is empty and nothing is thrown.
        std::error_code missing;
        for (const auto& file : std::filesystem::directory_iterator(PathOf(folder), missing))
            if (file.is_regular_file()) names.insert(file.path().filename());
        return names;
    }

    // Takes any range of pointers to records and keeps its order; a null among them is not
    // allowed.
    template <class Records>
    static std::vector<std::string> Ids(const Records& records) {
        std::vector<std::string> ids;
        for (const auto& record : records) ids.push_back(record->_id);
        return ids;
    }
    std::vector<std::string> EntryIds() const { return Ids(store().GetAllContentEntries()); }
};

}  // namespace quor::test
