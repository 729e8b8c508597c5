#include "util/file_persistence_handler.h"

#include <filesystem>

#include "platform/core/log.h"

namespace quor {

std::optional<std::string> ReadPersistedText(const std::string& path) {
    auto text = ReadFile(path);
    std::error_code error;
    // A missing file is the ordinary first start; one that is there and yields nothing is worth a line.
    if (!text && std::filesystem::exists(path, error))
        LogInfo("Could not read file {} : {}", path, "it exists but cannot be read");
    return text;
}

}  // namespace quor
