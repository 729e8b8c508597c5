#include "app/options.h"

#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "support/temp_folder.h"

namespace quor::test {
namespace {

Options Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "quor");
    return ParseOptions(int(arguments.size()), arguments.data(), Operator::Driver).value();
}

TEST(OptionsTest, TheCommandLineWinsOverTheSettingsFile) {
    const TempFolder folder;
    const std::string file = folder / "settings.ini";
    WriteFileAtomically(file,
                        "# A tablet\nsize = 800x1280\nlocation = -33.5,151.25\ndevice-model = Big Slate 2\n"
                        "network = none\ndev = true\ntrial-host = http://127.0.0.1:80/a\n");
    const Options options =
        Parse({"--settings", file.c_str(), "--network", "mobile", "--camera-tilt", "-10"});
    EXPECT_EQ(options.height, 1280);
    EXPECT_EQ(options.location, "-33.5,151.25");
    EXPECT_EQ(options.deviceModel, "Big Slate 2");
    EXPECT_EQ(options.trialHost, "http://127.0.0.1:80/a");
    EXPECT_EQ(options.network, NetworkReachability::ViaCarrierData);
    EXPECT_EQ(options.cameraTilt, -10);
    EXPECT_TRUE(options.dev);
}

TEST(OptionsTest, RefusesBadValues) {
    const std::vector<const char*> cases[] = {
        {"--size", "540"},     {"--size", "0x960"}, {"--size", "540x960x1"},        {"--camera-fov", "nan"},
        {"--network", "fast"}, {"--colour"},        {"--settings", "/no/such/file"}};
    for (const auto& arguments : cases) EXPECT_THROW(Parse(arguments), Error) << arguments.back();
}

TEST(ProgramsTest, SayWhyTheyCannotStartAndEndWithTheirInput) {
    const TempFolder folder;
    // The programs lack the tests' list of what other libraries never free.
    setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
    const auto run = [&](const std::string& before, const std::string& program) {
        const std::string command = before + " '" PROGRAM_FOLDER "'/" + program + " --data-dir " +
                                    folder.Path() + " >" + folder / "out";
        const bool succeeded = std::system(("exec 2>" + folder / "log" + "; " + command).c_str()) == 0;
        return std::pair(succeeded, ReadFile(folder / (succeeded ? "out" : "log")).value());
    };
    EXPECT_THAT(run("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "quor"),
                testing::Pair(false, "quor: There is no display to open a window on\n"));
    EXPECT_THAT(run("true |", "quor-drive --scene Nowhere"),
                testing::Pair(false, "quor-drive: There is no scene named Nowhere\n"));
    EXPECT_THAT(run(R"(printf 'wait 0.1\r\n\nopened' |)", "quor-drive"),
                testing::Pair(true, "{\"ok\":true}\n{\"ok\":true,\"urls\":[]}\n"));
}

}  // namespace
}  // namespace quor::test
