/*
 * Closes the log-in, the registration and the scan view of the start screen while they are at
 * work, and checks that what arrives afterwards has no effect. The first test opens the demo in
 * the meantime; the others stay on the start screen, where neither a project nor a preference may
 * be stored. Each pass begins with StartAnew, since anything kept by the pass before would spoil
 * these checks.
 */
#include <filesystem>

#include "app/main_scene.h"
#include "config/quor_client_handler.h"
#include "journeys/start_scene_test.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/device/camera_source.h"
#include "platform/device/image_codec.h"
#include "platform/engine/scene.h"
#include "platform/widgets/input_field.h"
#include "util/json/json_serializer.h"

namespace quor::test {
namespace {

constexpr const char* kStartScene = "StartSceneQR";

// A log-in or a registration, sent from its panel.
struct Way {
    const char* name;
    const char* opening;  // the choice that opens its panel
    const char* route;
    // Selects the form that SendAndClose fills in.
    bool registration;
};

constexpr Way kWays[] = {{"log-in", "Log in", "/users/login", false},
                         {"registration", "Start a trial", "/users/register/trial", true}};

// Whatever the start screen's panels and its scan view start ends when they close.
class LeftBehindOnboarding : public StartSceneTest {
protected:
    // As newly installed: without a project or preferences.
    void StartAnew() {
        // The running app goes first, so that it cannot use or write the files while they are
        // removed.
        app.reset();
        std::filesystem::remove(configFile);
        std::filesystem::remove(dataFolder / "preferences.json");
        StartLogin();
    }
    // Opens the way's panel and sends it, and closes the panel with the back key while the CMS holds the
    // answer up.
    void SendAndClose(const Way& way) {
        // Held up before the form is sent, so that the answer cannot arrive before the panel
        // closes.
        cms.Stall(way.route);
        app->Tap(way.opening);
        if (way.registration) {
            Fill("inputUserName", "newcomer");
            Fill("inputEmail", "n@example.org");
            Fill("inputPassword", "12345");
            Fill("inputConfirmPassword", "12345");
            app->Tap("registerButton");
        } else {
            Fill("inputLoginEmail", "demo@example.org");
            Fill("inputLoginPassword", "quordemo");
            app->Tap("loginButton");
        }
        // The back key must come after the request is out. An earlier request on the same route
        // would end this wait at once, so a test sends each way only once.
        app->RunUntil([&] { return !cms.Requests(way.route).empty(); }, std::string("the ") + way.name);
        app->Back();
        app->Wait(0.5);
        // A failure here ends only this helper; the test that called it goes on.
        ASSERT_TRUE(app->Shows("Try the demo")) << "The back key left the " << way.name << "'s panel open";
    }
    bool CameraGivesPictures() {
        return bool(app->engine().device.Get<CameraSource>().Frame(app->engine().Time().time));
    }
    // Longer than the way from the start screen to the main scene.
    void WaitForALeaving() { app->Wait(5); }
};

TEST_F(LeftBehindOnboarding, ALogInOrRegistrationClosedDuringItsRequestLetsTheDemoOpen) {
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        StartAnew();
        SendAndClose(way);
        // The demo is chosen while the old request is still open, and its answer is released only
        // then, so it arrives while the demo is opening.
        app->Tap("Try the demo");
        cms.Heal();
        // The scene's name is checked first, so root() is asked only once the main scene is there.
        app->RunUntil([&] { return app->scene().Name() == kMainScene && root().initialized; },
                      "the main scene");
        // Gives a late welcome time to appear before its absence is checked.
        app->Wait(1);
        EXPECT_FALSE(app->Shows("Welcome!"))
            << "The main scene welcomes the user to the " << way.name << "'s project";
        EXPECT_TRUE(root().quorClientHandler->ProjectConfig() == cms.Config())
            << "The " << way.name << "'s project took the place of the demo";
    }
}

TEST_F(LeftBehindOnboarding, ALogInOrRegistrationClosedDuringItsRequestLeavesTheStartScreenAsItIs) {
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        StartAnew();
        SendAndClose(way);
        cms.Heal();
        // The answer must have been dealt with before the wait begins. The wait then outlasts the
        // way to the main scene, so a change of scene set off by the answer would be seen.
        app->RunUntil([&] { return app->engine().loop.PendingWork() == 0; }, "the answer");
        WaitForALeaving();
        EXPECT_EQ(app->scene().Name(), kStartScene)
            << "The " << way.name << " left the start screen by itself";
        EXPECT_TRUE(app->Shows("Choose a project")) << "The start screen no longer offers its choice";
        EXPECT_FALSE(app->Shows("You are registered")) << "The closed registration shows its success";
        EXPECT_FALSE(std::filesystem::exists(configFile)) << "The " << way.name << "'s project was stored";
        EXPECT_FALSE(app->engine().preferences.HasKey("welcome"))
            << "A greeting awaits the " << way.name << "'s project";
    }
}

TEST_F(LeftBehindOnboarding, ClosingTheScanViewStopsTheCameraAndACodeSeenLaterChangesNothing) {
    // A picture without a code, so that the scan view stays open until it is closed by hand.
    options.camera = "demo/files/aurora-thumbnail.jpg";
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "by the back key" : "by the arrow");
        StartAnew();
        app->Tap("scanButton");
        app->Until("Aim at the project's code");
        // Without this, the check after closing would also pass for a camera that never ran.
        ASSERT_TRUE(CameraGivesPictures());
        byBackKey ? app->Back() : app->Tap("endScanButton");
        app->Wait(0.5);
        EXPECT_FALSE(CameraGivesPictures()) << "The camera stays on after the scan view was closed";

        // A valid project code, which an active scan would accept. The scene, the stored file and
        // the preference are checked separately, since each could change without the others.
        HoldUpCode(ToJson(cms.Config()));
        WaitForALeaving();
        EXPECT_EQ(app->scene().Name(), kStartScene)
            << "A code seen after the scan view was closed opened the project";
        EXPECT_FALSE(std::filesystem::exists(configFile))
            << "A code seen after the scan view was closed was stored";
        EXPECT_FALSE(app->engine().preferences.HasKey("projectConfig"))
            << "A code seen after the scan view was closed is remembered as the project";
    }
}

}  // namespace
}  // namespace quor::test
