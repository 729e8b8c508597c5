/*
 * Reads whole files, and replaces them through a temporary file in the same folder that is renamed
 * over the target once its data is flushed. Reading reports failure by an empty result, writing by
 * an Error. The common name ending lets a later sweep find what a killed writer left behind.
 */
#include "platform/core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <fmt/core.h>

#include "platform/core/errors.h"

namespace quor {
namespace {

constexpr std::string_view kUnfinishedEnding = ".unfinished";

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        // An interrupted write is tried again, and a short one goes on with the rest: if 4 of 10
        // bytes were taken, the other 6 follow.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

void WriteFileAtomically(const std::string& path, std::string_view bytes, FileAccess access) {
    static std::atomic<unsigned> serial = 0;
    // Process id and serial keep simultaneous writers apart.
    const std::string temporary = std::filesystem::path(path).replace_filename(
        fmt::format(".{}-{}{}", getpid(), serial++, kUnfinishedEnding));
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                          access == FileAccess::OwnerOnly ? 0600 : 0666);
    // The flush must come before the rename, or a power cut could leave the final name on
    // incomplete data.
    bool written = file >= 0 && WriteAll(file, bytes) && fdatasync(file) == 0;
    written = written && std::rename(temporary.c_str(), path.c_str()) == 0;
    // Kept before close and unlink, which may change errno.
    const int reason = errno;
    if (file >= 0) close(file);
    if (written) return;
    unlink(temporary.c_str());
    throw Error(fmt::format("Could not write file {}: {}", path, std::generic_category().message(reason)));
}

void RemoveUnfinishedWrites(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    // A folder that cannot be read ends the sweep without an error.
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        // The extension is the last part of a name: ".812-0.unfinished" gives ".unfinished".
        if (entry->path().extension() == kUnfinishedEnding) unlink(entry->path().c_str());
    }
}

std::string ProgramFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) throw Error("Cannot find the file of this program: " + error.message());
    return program.parent_path();
}

}  // namespace quor
