/*
 * Plays the ways from the start scene into a project: logging in, registering, scanning a QR code
 * and trying the demo. Each way has to end in a saved configuration and a main scene that runs on
 * it, which ExpectWelcomeTo checks; a failed one has to show its error and leave the stored
 * configuration alone. A second server plays another project, so that a change between projects
 * can be told from a mere restart. The screens are used through their fields and buttons, and the
 * configuration file is read back from disk.
 */
#include <filesystem>

#include "config/quor_client_handler.h"
#include "journeys/start_scene_test.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/device/image_codec.h"
#include "platform/engine/scene.h"
#include "platform/widgets/input_field.h"
#include "util/json/json_serializer.h"
#include "util/md5_tools.h"

namespace quor::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class OnboardingJourney : public StartSceneTest {
protected:
    // The address is the same each time, so only the password or the server's answer decides the
    // outcome.
    void LogIn(const std::string& password) {
        Fill("inputLoginEmail", "demo@example.org");
        Fill("inputLoginPassword", password);
        app->Tap("loginButton");
    }
    // Takes the repeated password separately, so that a mismatch can be entered. All fields are
    // filled on each call, which leaves nothing over from the try before.
    void Register(const std::string& name, const std::string& email, const std::string& password,
                  const std::string& again) {
        Fill("inputUserName", name);
        Fill("inputEmail", email);
        Fill("inputPassword", password);
        Fill("inputConfirmPassword", again);
        app->Tap("registerButton");
    }
    // The main scene runs on that project and has greeted the user.
    void ExpectWelcomeTo(const DemoCms& server) {
        app->Until("Welcome!");
        EXPECT_TRUE(app->Shows(options.trialCms));
        app->Tap("welcomeCloseButton");
        EXPECT_EQ(root().quorClientHandler->ProjectConfig().host, server.Url());
        // The key must not stand in the file as plain text. Load still has to give back a
        // configuration equal to the one that was saved.
        EXPECT_THAT(ReadFile(configFile).value(), Not(HasSubstr(server.Config().projectAPIKey)));
    }
    void ExpectDemoContent() {
        OpenArchive();
        EXPECT_TRUE(app->Shows("Models"));
    }

    // A member, so that it keeps answering for the whole test, also after the app has moved on to
    // the first project.
    DemoCms other;
};

TEST_F(OnboardingJourney, LogsInAfterAWrongPasswordAndAnAccountWithoutProjects) {
    StartLogin();
    app->Tap("Log in");
    app->Tap("loginButton");
    app->Until("Please enter your e-mail address.");
    LogIn("wrong");
    app->Until("Login failed");
    EXPECT_FALSE(app->Shows("wrong"));
    app->Tap("Forgot your password?");
    EXPECT_THAT(app->Opened(), ElementsAre("https://cms.example.org/forgotpassword"));

    // An account without projects counts as a failed login, although the password is right, and
    // nothing may be saved for it.
    cms.Answer("/projects", R"({"success":true,"projects":[]})");
    LogIn("quordemo");
    // "Login failed" is still on screen from the first try, so waiting for the text would end at
    // once. The request and the end of all work show that the second try is over.
    app->RunUntil(
        [&] { return cms.Requests("/projects").size() == 1 && app->engine().loop.PendingWork() == 0; },
        "the account's projects");
    EXPECT_TRUE(app->Shows("Login failed"));
    EXPECT_FALSE(std::filesystem::exists(configFile));

    cms.Heal();
    app->engine().preferences.SetInt("demo", 1);  // left by a run that ended during the fade
    LogIn("quordemo");
    ExpectWelcomeTo(cms);
    EXPECT_EQ(root().quorClientHandler->ProjectConfig().vuforiaClientKey, "");
    ExpectDemoContent();
}

TEST_F(OnboardingJourney, RegistersOnceTheFormIsRight) {
    StartLogin();
    app->Tap("Start a trial");
    // Each row mends the fault of the row before, which also fixes the order of the checks: name,
    // e-mail, password, repetition, server. "jürgn" has five letters but six bytes in UTF-8, so it
    // fails only if letters are counted.
    const std::array<const char*, 5> faults[] = {
        {"jürgn", "", "", "", "at least 6"},
        {"jürgen", "", "", "", "enter your e-mail"},
        {"jürgen", "j@example.org", "1234", "1234", "at least 5"},
        {"jürgen", "j@example.org", "12345", "12346", "do not match"},
        {"jürgen", "demo@example.org", "12345", "12345", "Registration failed"}};
    for (const auto& [name, email, password, again, error] : faults) {
        Register(name, email, password, again);
        app->Until(error);
    }
    Register("jürgen", "j@example.org", "12345", "12345");
    app->Until("You are registered");
    // Request 0 is the last row above, which the server itself turned down; the rows before it
    // were stopped in the form. Request 1 is the good one, and it carries the password's hash.
    EXPECT_THAT(cms.Requests("/register").at(1).body, HasSubstr(MD5Tools::sha256_hash("12345")));
    app->Back();
    app->Tap("Open the project");
    ExpectWelcomeTo(cms);
    ExpectDemoContent();
}

TEST_F(OnboardingJourney, ShowsAnErrorWhenTheConfigurationCannotBeSaved) {
    // A directory with something in it takes the place of the file, so the configuration can
    // neither be written there nor simply replace it. Login, registration and scan each have to
    // report that.
    std::filesystem::create_directories(configFile + "/in-the-way");
    StartLogin();
    app->Tap("Log in");
    LogIn("quordemo");
    app->Until("Login failed");
    app->Back();
    app->Tap("Start a trial");
    Register("newcomer", "n@example.org", "12345", "12345");
    app->Until("Registration failed");
    app->Back();
    HoldUpCode(ToJson(cms.Config()));
    app->Tap("scanButton");
    app->Until("No project could be set up");
    // Leaves time for a delayed change of scene, which would show that the failure was overlooked.
    app->Wait(4);
    EXPECT_EQ(app->scene().Name(), "StartSceneQR");
    EXPECT_FALSE(app->engine().preferences.HasKey("welcome"));
    EXPECT_FALSE(app->engine().preferences.HasKey("projectConfig"));

    // The first step back only leaves the scanner; the second, on the first page, asks to quit.
    app->Back();
    EXPECT_FALSE(app->engine().QuitRequested());
    app->Back();
    EXPECT_TRUE(app->engine().QuitRequested());
}

TEST_F(OnboardingJourney, RejectsBadCodesAndRemembersAGoodOne) {
    // Another project is stored beforehand, so each bad code can be seen to leave it untouched.
    other.Config().Save(configFile);
    StartLogin();
    app->Tap("showIntroNextTimeToggle");
    app->Tap("scanButton");
    app->Until("The camera gives no picture");
    // In turn: no JSON, a missing key, an empty project id, a missing host, a host that is no web
    // address and a scheme without a host.
    for (const char* bad : {"https://example.org", R"({"host":"http://a","projectId":"p"})",
                            R"({"host":"http://a","projectId":"","projectAPIKey":"k"})",
                            R"({"projectId":"p","projectAPIKey":"k"})",
                            R"({"host":"file:///etc","projectId":"p","projectAPIKey":"k"})",
                            R"({"host":"https://","projectId":"p","projectAPIKey":"k"})"}) {
        app->Back();
        HoldUpCode(bad);
        app->Tap("scanButton");
        app->UntilLog("The QR code is no project configuration");
        EXPECT_EQ(ProjectConfig::Load(configFile), other.Config()) << bad;
    }
    HoldUpCode(ToJson(cms.Config()));
    // The good code is read without leaving the scanner, whereas each bad one was tried after a
    // step back.
    app->Tap("Scan again");
    ExpectWelcomeTo(cms);
    EXPECT_EQ(ProjectConfig::Load(configFile), cms.Config());
    EXPECT_FALSE(log.Contains(cms.Config().projectAPIKey));
    ExpectDemoContent();

    // A new start at the first scene goes straight to the main scene, because the configuration is
    // stored.
    Start("StartSceneQR");
    EXPECT_EQ(app->scene().Name(), "MainScene");
}

TEST_F(OnboardingJourney, TheDemosCodeHoldsTheDemosConfiguration) {
    options.camera = "demo/files/onboarding-qr.png";
    StartLogin();
    app->Tap("scanButton");
    app->Until("Opening the project");
    // The picture and the server's demo configuration have to agree, so a change to the demo's
    // project or default port needs a new picture.
    EXPECT_EQ(ProjectConfig::Load(configFile), DemoCms::ConfigOf("demo", DemoCms::kDefaultPort));
}

TEST_F(OnboardingJourney, ChangesProjectsWithRequestsUnderWayAndKeepsNothingOfTheEarlierOne) {
    other.Put("news.json", R"([{"title":"Other news","daysAgo":1}])");
    options.height = 1500;  // shows the news without scrolling
    // One sample a round, both taken on the account page. They are equal only if a whole round
    // from project to project leaves no object or waiting task behind.
    std::vector<std::size_t> objects, tasks;
    StartMain();
    for (int round = 0; round < 2; ++round) {
        app->Until("Welcome to Quor");
        OpenArchive();
        Navigate("Account");
        app->Until("Choose a project");
        objects.push_back(app->scene().ObjectCount());
        tasks.push_back(app->engine().loop.WaitingTasks());

        HoldUpCode(ToJson(other.Config()));
        app->Tap("scanButton");
        ExpectWelcomeTo(other);
        app->Until("Other news");
        EXPECT_FALSE(app->Shows("Welcome to Quor"));
        // The other project has no entries, so any found here would come from the demo.
        EXPECT_TRUE(root().quorClientHandler->AssetService().GetAllContentEntries().empty());
        other.Stall("/news");
        app->Wait(10);
        Drag({270, 700}, {270, 400});
        // Makes sure that a request for news really is under way when the project is left. Its
        // late answer must not appear in the demo.
        EXPECT_GT(app->engine().loop.PendingWork(), 0);
        Navigate("Account");
        other.Heal();
        app->Tap("Try the demo");
        app->Until("Welcome to Quor");
        EXPECT_EQ(root().quorClientHandler->ProjectConfig(), cms.Config());
        EXPECT_FALSE(app->Shows("Other news"));
    }
    EXPECT_EQ(objects.front(), objects.back());
    EXPECT_EQ(tasks.front(), tasks.back());
}

}  // namespace
}  // namespace quor::test
