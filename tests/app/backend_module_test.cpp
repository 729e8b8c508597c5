#include "app/backend_module.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "app/module_backends.h"
#include "drive/driver.h"
#include "platform/core/files.h"
#include "playground.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace quor::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kNowhere = "libquor-nowhere.so";
constexpr const char* kModules[] = {modules::Media::kFile, modules::Pdf::kFile, modules::Qr::kFile,
                                    modules::Vision::kFile};

bool IsLoaded(const std::string& library) {
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

// The lines that a command writes, each split into words.
std::vector<std::vector<std::string>> OutputOf(const std::string& command) {
    std::vector<std::vector<std::string>> lines;
    FILE* output = popen(command.c_str(), "r");
    if (!output) throw Error("Cannot run " + command);
    std::string text;
    char chunk[4096];
    for (std::size_t read; (read = fread(chunk, 1, sizeof chunk, output)) > 0;) text.append(chunk, read);
    if (pclose(output) != 0) throw Error(command + " failed");
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        std::istringstream words(line);
        lines.emplace_back(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>());
    }
    return lines;
}

// The dynamic symbols that files define, or with `undefined` those that they need (not weakly), as the
// dynamic linker matches them: by name, their versions aside.
std::set<std::string> DynamicSymbols(const std::vector<std::string>& files, bool undefined = false) {
    std::string command = undefined ? "nm -D --undefined-only" : "nm -D --defined-only";
    for (const std::string& file : files) command += " '" + file + "'";
    std::set<std::string> symbols;
    for (const auto& words : OutputOf(command)) {
        // Also "FILE:" lines, one word, where it lists several files.
        if (words.size() < 2 || (undefined && words[words.size() - 2] != "U")) continue;
        symbols.insert(words.back().substr(0, words.back().find('@')));
    }
    return symbols;
}

// The libraries that a library loads with it, at any depth, as paths.
std::vector<std::string> LibrariesOf(const std::string& library) {
    std::vector<std::string> libraries;
    for (const auto& words : OutputOf("ldd '" + library + "'")) {
        for (const std::string& word : words) {
            if (word.starts_with('/')) libraries.push_back(word);
        }
    }
    return libraries;
}

// Runs a copy of quor-drive for a few frames and returns its log.
std::string LogOfRun(const TempFolder& folder) {
    // The program lacks the tests' list of what other libraries never free.
    setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
    const std::string command = "printf 'wait 0.1\\n' | '" + folder / "quor-drive" + "' --data-dir '" +
                                folder / "data" + "' >/dev/null 2>'" + folder / "log" + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << ReadFile(folder / "log").value_or("");
    return ReadFile(folder / "log").value_or("");
}

TEST(BackendModule, AMissingModuleIsAnErrorEachTimeThatIsLoggedOnce) {
    LogCapture log;
    BackendModule module(kNowhere);
    for (int time = 0; time < 2; ++time)
        EXPECT_THROW(
            try { module.Entry(); } catch (const Error& error) {
                EXPECT_THAT(error.what(), HasSubstr("The module libquor-nowhere.so cannot be loaded"));
                throw;
            },
            Error);
    module.Preload();
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(BackendModule, WithoutTheirModulesTheBackEndsFailAsTheirInterfacesAllow) {
    LogCapture log;
    const LoadedModule<modules::Media> media(kNowhere);
    const Bitmap picture(8, 8);

    EXPECT_THROW(ModuleMediaDecoder(media, VideoPacing::NeverWait).OpenVideo("clip.mp4"), Error);
    EXPECT_THROW(ModulePdfRenderer(LoadedModule<modules::Pdf>(kNowhere)).Open("a.pdf", ""), Error);
    EXPECT_EQ(ModuleQrDecoder(LoadedModule<modules::Qr>(kNowhere)).Decode(picture), std::nullopt);
    const ModuleVision vision{LoadedModule<modules::Vision>(kNowhere)};
    EXPECT_THROW(vision.Prepare(picture), Error);
    EXPECT_EQ(vision.CreateImageTracker()->Track({}, {}), std::nullopt);
    EXPECT_EQ(vision.CreateGroundTracker()->Track({}), std::nullopt);
    const auto capture = ModuleCaptureOpener(media)("clip.mp4");
    EXPECT_THAT(capture->Advance(1, true).problem, HasSubstr("libquor-nowhere.so cannot be loaded"));
    EXPECT_THAT(capture->Problem(), HasSubstr("libquor-nowhere.so cannot be loaded"));
}

// The build makes these modules beside the test programs. A module is refused unless it carries the stamp
// of this build; one of another build, or from before modules had stamps, would end the test if asked
// for its record.
TEST(BackendModule, AModuleOfAnotherBuildIsRefusedOnceAndNeverRun) {
    for (const char* file : {"libquor-test-another-build.so", "libquor-test-unstamped.so"}) {
        LogCapture log;
        BackendModule module(file);
        for (int time = 0; time < 2; ++time) EXPECT_THROW(module.Entry(), Error) << file;
        module.Preload();
        ASSERT_EQ(log.Errors().size(), 1u) << file;
        EXPECT_THAT(log.Errors()[0], HasSubstr(fmt::format("The module {} cannot be loaded", file)));
        EXPECT_THAT(log.Errors()[0], HasSubstr(ProgramFolder() + "/" + file + " was made by another build"));
    }
    EXPECT_EQ(*static_cast<const int*>(BackendModule("libquor-test-this-build.so").Entry()), 1);
}

// A copy of a program, with its assets, takes the modules beside itself, whatever lies where it was built.
TEST(BackendModule, AProgramLoadsTheModulesBesideItself) {
    const TempFolder folder;
    fs::copy(PROGRAM_FOLDER "/quor-drive", folder / "quor-drive");
    fs::copy(PROGRAM_FOLDER "/assets", folder / "assets", fs::copy_options::recursive);
    const std::string alone = LogOfRun(folder);
    for (const char* file : kModules) {
        EXPECT_THAT(alone, HasSubstr(fmt::format("The module {} cannot be loaded", file)));
        EXPECT_THAT(alone, HasSubstr(folder / file + ": cannot open shared object file"));
    }

    // With the modules beside it, but one of another build in place of the QR module.
    for (const char* file : kModules) {
        fs::copy(std::string_view(file) == modules::Qr::kFile
                     ? ProgramFolder() + "/libquor-test-another-build.so"
                     : PROGRAM_FOLDER "/" + std::string(file),
                 folder / file);
    }
    const std::string beside = LogOfRun(folder);
    EXPECT_EQ(beside,
              fmt::format("The module {} cannot be loaded, so what it holds is missing: {} was made by "
                          "another build of the app\n",
                          modules::Qr::kFile, folder / modules::Qr::kFile));
}

// A module takes the rest of our code from the program that loads it. Each of the app's programs must
// export all that each module needs and its own libraries lack, whatever the program uses itself.
TEST(BackendModule, TheProgramsExportWhatTheModulesNeed) {
    const std::map<std::string, std::set<std::string>> programs = {
        {"quor", DynamicSymbols({PROGRAM_FOLDER "/quor"})},
        {"quor-drive", DynamicSymbols({PROGRAM_FOLDER "/quor-drive"})}};
    std::set<std::string> needed;
    for (const char* file : kModules) {
        const std::string module = PROGRAM_FOLDER "/" + std::string(file);
        std::set<std::string> fromProgram = DynamicSymbols({module}, true);
        for (const std::string& symbol : DynamicSymbols(LibrariesOf(module))) fromProgram.erase(symbol);
        for (const auto& [program, exported] : programs) {
            std::set<std::string> missing;
            std::ranges::set_difference(fromProgram, exported, std::inserter(missing, missing.end()));
            EXPECT_THAT(missing, IsEmpty()) << program << " lacks what " << file << " needs";
        }
        needed.merge(fromProgram);
    }
    // Some of it is ours (the log, to begin with), or this test would show nothing.
    EXPECT_THAT(needed, testing::Contains(testing::StartsWith("_ZN4quor")));
}

// Their errors are ours: an Error thrown inside a module is caught as one outside.
TEST(BackendModule, TheRealModulesLoadAndWork) {
    LogCapture log;
    const ModuleMediaDecoder media(LoadedModule<modules::Media>(), VideoPacing::NeverWait);
    EXPECT_THROW(media.MeasureSoundFile("no such file.ogg"), Error);
    EXPECT_THROW(ModulePdfRenderer(LoadedModule<modules::Pdf>()).Open("no such file.pdf", ""), Error);
    EXPECT_EQ(ModuleQrDecoder(LoadedModule<modules::Qr>()).Decode(Bitmap(64, 64)), std::nullopt);
    EXPECT_THROW(ModuleVision(LoadedModule<modules::Vision>()).Prepare(Bitmap(64, 64)), Error);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

// This test program links none of the large libraries itself; ctest runs each test on its own.
TEST(BackendModule, TheAppLoadsTheLargeLibrariesOnlyAfterItsFirstFrame) {
    constexpr const char* kLarge[] = {"libavcodec.so.59", "libpoppler.so.126", "libZXing.so.2",
                                      "libopencv_core.so.406"};
    if (IsLoaded(ProgramFolder() + "/" + modules::Media::kFile))
        GTEST_SKIP() << "An earlier test of this process loaded the modules";
    for (const char* library : kLarge) ASSERT_FALSE(IsLoaded(library)) << library;
    TempFolder folder;
    {
        drive::Driver app({.dataDir = folder / "data", .width = 400, .height = 600}, AddPlayground);
        for (const char* library : kLarge) EXPECT_FALSE(IsLoaded(library)) << library;
        app.Wait(0.05);
    }
    // Ending the app waits for the loading that its second frame began.
    for (const char* library : kLarge) EXPECT_TRUE(IsLoaded(library)) << library;
}

}  // namespace
}  // namespace quor::test
