/*
 * Checks when a remembered digest is renewed, by changing one file's time, size and identity in
 * turn and comparing the answer with a fresh MD5 of the content.
 */
#include "store/file_digest.h"

#include <filesystem>
#include <fstream>

#include "platform/core/files.h"
#include "support/engine_test.h"
#include "util/md5_tools.h"

namespace quor {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(FileDigest, IsRememberedUntilIdentitySizeOrTimeChange) {
    const test::TempFolder folder;
    const std::string path = folder / "video";
    const auto longAgo = fs::file_time_type::clock::now() - 24h;
    const auto overwrite = [&](const char* bytes, fs::file_time_type time) {
        std::ofstream(path) << bytes;
        fs::last_write_time(path, time);
    };
    const auto isCurrent = [&] { return FileDigest(path) == MD5Tools::CalculateMD5HashFromFile(path); };

    overwrite("one", longAgo);
    EXPECT_TRUE(isCurrent());
    // Same length and time as "one", and written in place, so the digest of "one" is still given.
    overwrite("two", longAgo);
    EXPECT_FALSE(isCurrent()) << "the file was read again";
    overwrite("two", longAgo + 1s);
    EXPECT_TRUE(isCurrent());
    overwrite("three", longAgo + 1s);
    EXPECT_TRUE(isCurrent());
    // Five bytes like "three", and the same time again: what differs is that a new file has taken
    // the path.
    WriteFileAtomically(path, "seven");
    fs::last_write_time(path, longAgo + 1s);
    EXPECT_TRUE(isCurrent());
    fs::remove(path);
    EXPECT_EQ(FileDigest(path), "");
}

}  // namespace
}  // namespace quor
