/*
 * Gives the media views one error for a missing file, and a check that throws it.
 */
#pragma once

#include <filesystem>
#include <string>

#include "platform/core/errors.h"

namespace quor {

class FileNotFoundError : public Error {
public:
    explicit FileNotFoundError(const std::string& path) : Error("Could not find the file " + path) {}
};

inline void RequireFile(const std::string& path) {
    // With an error code the test does not throw itself; a path that cannot be examined counts as
    // missing.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) throw FileNotFoundError(path);
}

}  // namespace quor
