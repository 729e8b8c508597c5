#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "util/file_persistence_handler.h"

namespace quor {

// A list that a feature keeps as a JSON file in the project folder.
template <class Record>
class ProjectFile {
public:
    ProjectFile(std::filesystem::path folder, const std::string& name)
        : folder(std::move(folder)), file(this->folder / name) {}

    // Empty when the file is missing, empty or unreadable.
    std::vector<Record> Load() const {
        std::vector<Record> records;
        file.TryLoad(records);
        return records;
    }

    // A failure is logged: the feature goes on with what it holds.
    void Save(const std::vector<Record>& records) const {
        LogErrorsOf([&] {
            std::filesystem::create_directories(folder);
            file.TryPersist(records);
        });
    }

private:
    std::filesystem::path folder;
    FilePersistenceHandler<std::vector<Record>> file;
};

}  // namespace quor
