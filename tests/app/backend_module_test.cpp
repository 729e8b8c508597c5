#include "app/backend_module.h"

#include <dlfcn.h>

#include <gmock/gmock.h>

#include "app/module_backends.h"
#include "drive/driver.h"
#include "playground.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace quor::test {
namespace {

using testing::HasSubstr;

constexpr const char* kNowhere = "libquor-nowhere.so";

bool IsLoaded(const char* library) {
    void* handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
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

// Their errors are ours: an Error thrown inside a module is caught as one outside.
TEST(BackendModule, TheRealModulesLoadAndWork) {
    const ModuleMediaDecoder media(LoadedModule<modules::Media>(), VideoPacing::NeverWait);
    EXPECT_THROW(media.MeasureSoundFile("no such file.ogg"), Error);
    EXPECT_THROW(ModulePdfRenderer(LoadedModule<modules::Pdf>()).Open("no such file.pdf", ""), Error);
    EXPECT_EQ(ModuleQrDecoder(LoadedModule<modules::Qr>()).Decode(Bitmap(64, 64)), std::nullopt);
    EXPECT_THROW(ModuleVision(LoadedModule<modules::Vision>()).Prepare(Bitmap(64, 64)), Error);
}

// This test program links none of the large libraries itself; ctest runs each test on its own.
TEST(BackendModule, TheAppLoadsTheLargeLibrariesOnlyAfterItsFirstFrame) {
    constexpr const char* kLarge[] = {"libavcodec.so.59", "libpoppler.so.126", "libZXing.so.2",
                                      "libopencv_core.so.406"};
    if (IsLoaded(modules::Media::kFile)) GTEST_SKIP() << "An earlier test of this process loaded the modules";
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
