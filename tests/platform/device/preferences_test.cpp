/*
 * Checks that preferences reach the disk as JSON and come back in a second instance, and that a
 * file that can't be read or written costs an error in the log but not the run.
 */
#include "platform/device/preferences.h"

#include <gtest/gtest.h>

#include "platform/core/files.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace quor {
namespace {

TEST(Preferences, OutliveTheRunAsOneFlatObject) {
    const test::TempFolder folder;
    Preferences first(folder / "preferences.json");
    first.SetInt("demo", 1);
    first.SetString("language", "DE");
    first.SetInt("gone", 2);
    first.DeleteKey("gone");
    // Read while the first instance still lives, so the setters and the deletion must have written
    // the file themselves.
    EXPECT_EQ(ReadFile(folder / "preferences.json"), R"({"demo":1,"language":"DE"})");

    const Preferences second(folder / "preferences.json");
    EXPECT_EQ(second.GetInt("demo"), 1);
    EXPECT_EQ(second.GetString("language"), "DE");
    EXPECT_EQ(second.GetInt("language", -1), -1);
}

TEST(Preferences, ADamagedOrUnwritableFileIsLoggedAndTheRunGoesOn) {
    const test::TempFolder folder;
    const test::LogCapture log;
    // Brackets nested this deep would exhaust the stack of a parser that recurses without a limit.
    WriteFileAtomically(folder / "damaged.json", std::string(100'000, '['));
    EXPECT_FALSE(Preferences(folder / "damaged.json").HasKey("demo"));

    Preferences unwritable(folder / "no/such/folder.json");
    unwritable.SetInt("demo", 1);
    EXPECT_EQ(unwritable.GetInt("demo"), 1);
    EXPECT_EQ(log.Errors().size(), 2u);
}

}  // namespace
}  // namespace quor
