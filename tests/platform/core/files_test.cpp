/*
 * Checks that a failed or killed write leaves the old file intact, and that only regular files are
 * read.
 */
#include "platform/core/files.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <iterator>

#include <gtest/gtest.h>

#include "platform/core/errors.h"
#include "support/temp_folder.h"

namespace quor {
namespace {

namespace fs = std::filesystem;

auto FileCount(const test::TempFolder& folder) {
    return std::distance(fs::directory_iterator(folder.Path()), {});
}

// Writes more than the process may, which fails like a full disk or, by default, kills it.
void WriteBeyondTheLimit(const std::string& path) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops to 1000 bytes; the hard one stays, so that the old limit can be
    // restored.
    const rlimit small{1000, limit.rlim_max}, noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(WriteFileAtomically(path, std::string(5000, 'x')), Error);
    setrlimit(RLIMIT_FSIZE, &limit);
}

TEST(Files, AFullDiskOrAKillLeavesTheOldContent) {
    const test::TempFolder folder;
    WriteFileAtomically(folder / "file", "old");

    // The death test runs in a child process, which leaves its unfinished file beside the old one:
    // two files.
    EXPECT_EXIT(WriteBeyondTheLimit(folder / "file"), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(FileCount(folder), 2);
    RemoveUnfinishedWrites(folder.Path());

    // With the signal ignored, the write fails with an error instead of ending this process.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    WriteBeyondTheLimit(folder / "file");
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(ReadFile(folder / "file"), "old");
    EXPECT_EQ(FileCount(folder), 1);
}

TEST(Files, OnlyRegularFilesAreRead) {
    const test::TempFolder folder;
    EXPECT_EQ(ReadFile(folder / "missing"), std::nullopt);
    EXPECT_EQ(ReadFile(folder.Path()), std::nullopt);
    // This device never ends, so reading it to its end would not return.
    EXPECT_EQ(ReadFile("/dev/zero"), std::nullopt);
}

}  // namespace
}  // namespace quor
