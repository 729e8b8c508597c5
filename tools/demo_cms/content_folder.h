#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quor::demo_cms {

using Bytes = std::shared_ptr<const std::string>;

// A project's folder, held in memory so that tests can change it. Paths are relative: "files/a.png".
class ContentFolder {
public:
    struct File {
        Bytes bytes;       // null once removed
        int revision = 0;  // of the folder when the file last changed
    };

    // The empty path gives a project without content. Throws Error when the folder is no project.
    explicit ContentFolder(const std::string& path);

    void Put(const std::string& path, std::string bytes);
    void Remove(const std::string& path);

    // Null for a missing file.
    Bytes Find(const std::string& path) const;
    // The JSON files of a sub-folder by their names without the ending, removed ones included.
    std::map<std::string, File> JsonFilesIn(const std::string& folder) const;
    int Revision() const { return revision; }

private:
    std::map<std::string, File> files;
    int revision = 1;
};

}  // namespace quor::demo_cms
