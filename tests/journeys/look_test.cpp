// Walks over every screen and panel of the main scene. With QUOR_SHOTS it leaves their pictures.
#include <regex>

#include "display/roaming/roamview.h"
#include "features/feature_service.h"
#include "features/puzzles/puzzle_controller.h"
#include "platform/engine/scene.h"
#include "platform/widgets/queries.h"
#include "scene/hello_ar_core.h"
#include "support/journey/markerless_test.h"
#include "ui/screens/main_menu_gui.h"

namespace quor {
namespace {

// One screen shape in one language. The name serves both as the prefix of the pictures and as the
// last part of the test's name, so it has to be unique and may hold only letters, digits and
// underscores.
struct Setting {
    std::string name, locale;
    int width, height;
};

class Look : public test::MarkerlessTest, public testing::WithParamInterface<Setting> {
protected:
    // Checks whatever is on screen at the call and navigates nowhere itself. The expectations do
    // not end the test, so one walk reports the faults of every screen it reaches. The picture of
    // the menu on the English phone is named "phone_en-main-menu".
    void Inspect(const std::string& what) {
        Settle();
        Shot(GetParam().name + "-" + what);
        // An untranslated text shows its bare key. regex_match has to cover the whole text, so
        // "SIDE_MENU" fails while "Side menu" and the three letters of "PDF" pass. A real word set
        // wholly in capitals, four letters or longer, would fail too.
        for (const std::string& text : app->Texts())
            EXPECT_FALSE(std::regex_match(text, std::regex("[A-Z_]{4,}"))) << text << " lacks a translation";
        for (Selectable* control : app->scene().FindObjectsOfType<Selectable>()) {
            const Vector2 size = control->rectTransform().Size();
            // The shorter side counts: a control of 200 by 40 fails, one of 48 by 48 just passes.
            EXPECT_GE(std::min(size.x, size.y), 48) << what << ": " << control->gameObject().name;
        }
    }
};

TEST_P(Look, EveryScreenIsTranslatedAndLargeEnoughToTouch) {
    options.locale = GetParam().locale;
    options.width = GetParam().width;
    options.height = GetParam().height;
    options.camera = "demo/files/floor.mp4";
    options.cameraTilt = 45;
    options.trialCms = cms.Url();
    options.preload = true;
    StartMain();
    // Both conditions are needed for a clear first picture: nothing left to load, and the panel
    // that covers the menu gone.
    app->RunUntil([&] { return app->engine().loop.PendingWork() == 0 && !IsActive("BusyPanel"); },
                  "the preloading");
    Inspect("main-menu");
    ui().mainMenuGUI->ShowWelcome("https://cms.example");
    Inspect("welcome");
    app->Tap("welcomeCloseButton");
    app->Tap("sideMenuButton");
    Inspect("side-menu");
    GoBack();
    // The pages follow each other without a step back, so the single GoBack after the loop leaves
    // the last one. The elements are std::string because the button's name is joined from them:
    // "help" taps "helpButton".
    for (const std::string page : {"language", "help", "terms", "privacy", "imprint"}) {
        Navigate(page + "Button");
        Inspect(page);
    }
    GoBack();

    app->Tap("markerScannerButton");
    Inspect("scanner");
    app->Tap("perScreenMenuButton");
    Inspect("viewer-menu");
    GoBack();

    OpenArchive();
    Inspect("archive");
    // Raised by hand, since a real load could end before the picture is taken. Release is its
    // counterpart and comes before the next step uses the archive.
    root().ShowBusyPanel("Loading Asset");
    Inspect("busy");
    ui().busyPanel->Release();
    OpenContextMenu("Lighthouse");
    Inspect("context-menu");
    // The tap only brings up the question. GoBack leaves it without a yes, and the same entry is
    // played right after.
    app->Tap("clearDataButton");
    Inspect("question");
    GoBack();
    Play("Lighthouse");
    Inspect("roaming-viewer");
    app->Tap("groundplaneButton");
    Inspect("ground-plane");
    // The last two screens are switched to directly, so this walk needs neither a recognised
    // marker nor a location.
    ui().SwitchGUI(GUIState::MARKER_TRACKER_GUI);
    Inspect("marker-tracker");
    ui().SwitchGUI(GUIState::LOCATION_SCANNER_GUI);
    Inspect("location-scanner");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_P(Look, EveryKindOfContentIsTranslatedAndLargeEnoughToTouch) {
    options.locale = GetParam().locale;
    options.width = GetParam().width;
    options.height = GetParam().height;
    options.preload = true;
    StartMain();
    app->RunUntil([&] { return app->engine().loop.PendingWork() == 0 && !IsActive("BusyPanel"); },
                  "the preloading");
    OpenArchive();
    OpenContextMenu("Lighthouse");
    app->Tap("detailButton");
    Inspect("details");
    GoBack();
    // Expects the archive on screen and leaves the viewer open, so a GoBack belongs between two
    // calls.
    const auto show = [&](const std::string& group, const std::string& entry, const std::string& what) {
        ScrollTo(group);
        app->Tap(group);
        Settle();
        Play(entry);
        Inspect(what);
    };
    show("Media", "Aurora", "image");
    // The failure is reported on the viewer's own display while a good picture is open, which
    // spares the demo a broken entry.
    root().ShowLoadingFailure(*root().roamview->contentEntryDisplay);
    Inspect("loading-error");
    GoBack();  // closes the message and so leaves the viewer
    show("Media", "Orbits", "video");
    app->Tap("m_PlayButton");
    app->Wait(1);
    Inspect("video-playing");
    GoBack();
    show("Media", "Lullaby", "audio");
    GoBack();
    show("Media", "Night Sky Guide", "pdf");
    GoBack();
    show("Interactive", "Star Quiz", "described-ui");
    GoBack();
    show("Interactive", "Showroom", "note");
    GoBack();
    show("Interactive", "The painters", "painters");
    app->Tap("Tower");
    Inspect("dialog");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

// Uses Start instead of StartMain, because this walk begins at the intro and reaches the main
// scene by itself.
TEST_P(Look, TheWaysInAndTheFeaturesToo) {
    options.locale = GetParam().locale;
    options.width = GetParam().width;
    options.height = GetParam().height;
    options.trialCms = cms.Url();
    Start();
    app->Wait(1.5);  // the intro fades in
    for (const char* page : {"intro-1", "intro-2", "intro-3"}) {
        Inspect(page);
        app->Tap("nextButton");
    }
    // The fourth page stands outside the loop because its nextButton leads out of the intro and
    // into another scene.
    Inspect("intro-4");
    app->Tap("nextButton");

    app->RunUntil([&] { return app->scene().Name() == "MainScene"; }, "the main scene");
    Navigate("accountButton");
    Inspect("onboarding");
    app->Tap("showLoginButton");
    // Sends the form empty, so the picture also holds the message that asks for the missing entry.
    app->Tap("loginButton");
    Inspect("login");
    GoBack();
    app->Tap("showRegisterButton");
    app->Tap("registerButton");
    Inspect("registration");
    GoBack();
    app->Tap("scanButton");
    Inspect("scan");
    GoBack();
    app->Tap("demoButton");

    app->RunUntil([&] { return app->scene().Name() == "MainScene"; }, "the main scene again");
    // The scene carries its name before the features have their answers, hence a second wait
    // before an event is raised.
    app->RunUntil([&] { return app->engine().loop.PendingWork() == 0; }, "the features' requests");
    // Raises the event by hand with the entry's id, in place of opening that entry from the
    // archive.
    root().onContentLoadedEvent("night-sky-guide");
    Inspect("puzzle-badge");
    app->Wait(3);
    root().featureService->puzzleController->OnPuzzleButtonClicked();
    Inspect("puzzle-panel");
}

// Three shapes in two languages make six settings, and each of the three walks runs with all of
// them. The empty first argument leaves the names without a prefix, as in
// "Look.TheWaysInAndTheFeaturesToo/tall_de".
INSTANTIATE_TEST_SUITE_P(
    , Look,
    testing::Values(Setting{"phone_en", "en-US", 540, 960}, Setting{"phone_de", "de-DE", 540, 960},
                    Setting{"tall_en", "en-US", 1080, 2340}, Setting{"tall_de", "de-DE", 1080, 2340},
                    Setting{"tablet_en", "en-US", 1280, 800}, Setting{"tablet_de", "de-DE", 1280, 800}),
    [](const auto& setting) { return setting.param.name; });

}  // namespace
}  // namespace quor
