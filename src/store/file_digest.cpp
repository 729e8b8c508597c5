/*
 * Remembers the MD5 of each path together with the file version it was read from, and reads the
 * file again when the version differs. The mutex guards only the map and is not held while
 * hashing, so slow reads do not block other threads; two threads may then hash the same file at
 * once, which costs time but does no harm.
 */
#include "store/file_digest.h"

#include <sys/stat.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "util/md5_tools.h"

namespace quor {
namespace {

using namespace std::chrono_literals;
using Moment = std::chrono::sys_time<std::chrono::milliseconds>;

// File times tick coarsely: a file this young could change once more and keep its time.
constexpr auto kTimeGrain = 50ms;

struct FileVersion {
    bool operator==(const FileVersion&) const = default;

    dev_t device;
    ino_t inode;
    off_t size;
    Moment modified;
};

std::optional<FileVersion> VersionOf(const std::string& path) {
    struct stat file {};
    if (stat(path.c_str(), &file) != 0 || !S_ISREG(file.st_mode)) return std::nullopt;
    const Moment modified(file.st_mtim.tv_sec * 1s + file.st_mtim.tv_nsec / 1'000'000 * 1ms);
    return FileVersion{file.st_dev, file.st_ino, file.st_size, modified};
}

struct KnownDigest {
    FileVersion version;
    std::string digest;
};

std::mutex knownMutex;
std::unordered_map<std::string, KnownDigest> knownByPath;

}  // namespace

std::string FileDigest(const std::string& path) {
    const auto version = VersionOf(path);
    if (!version) return {};
    {
        const std::lock_guard lock(knownMutex);
        const auto known = knownByPath.find(path);
        if (known != knownByPath.end() && known->second.version == *version) return known->second.digest;
    }
    // Taken before the read, so that the age compared below is the file's age when reading began.
    const auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    std::string digest = MD5Tools::CalculateMD5HashFromFile(path);
    // The second look at the version catches a change made during the read. A file modified 30 ms
    // before the read gets its digest returned but not remembered, so the next call reads it
    // again.
    if (std::chrono::abs(now - version->modified) > kTimeGrain && VersionOf(path) == version) {
        const std::lock_guard lock(knownMutex);
        knownByPath[path] = {*version, digest};
    }
    return digest;
}

}  // namespace quor
