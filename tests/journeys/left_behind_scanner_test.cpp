#include <fmt/format.h>
#include <fmt/ranges.h>

#include "config/quor_client_handler.h"
#include "platform/core/scope_exit.h"
#include "platform/engine/scene.h"
#include "platform/widgets/queries.h"
#include "support/journey/main_scene_test.h"
#include "support/temp_folder.h"
#include "tracking/marker_scanner.h"
#include "tracking/marker_service.h"
#include "ui/screens/archive/archive_gui.h"

namespace quor::test {
namespace {

constexpr const char* kMobileDataQuestion = "Use mobile data?";

std::string Marker(const std::string& name) {
    return "demo/files/marker-" + name + ".jpg";
}

// What a screen, a panel or a question starts ends with it, or ends unseen.
class LeftBehindJourney : public MainSceneTest {
protected:
    // Far enough from the left edge to open the side menu over whatever is shown.
    void SwipeFromTheLeftEdge() { Drag({2, 480}, {320, 480}); }

    void AwaitQuiet(const std::string& what) {
        app->RunUntil([this] { return app->engine().loop.PendingWork() == 0; }, what);
        Settle();
    }

    bool ShowsPopup() const { return ui().popupPanel->gameObject().ActiveSelf(); }
    bool ShowsBusyPanel() const { return ui().busyPanel->gameObject().ActiveSelf(); }
    std::string ScreenTexts() const { return fmt::format("[{}]", fmt::join(app->Texts(), " | ")); }
    bool Recognising() const {
        return root()
            .markerScanner->gameObject()
            .GetComponent<MarkerService>()
            ->cloudRecoBehaviour->RecognitionEnabled();
    }
    int Downloads(const std::string& entry) const { return int(cms.Requests(entry + "-pack1-1").size()); }
};

// The CMS holds a marker's find up at each of its steps in turn, while the user leaves the scanner and opens
// a nearby entry on the floor, a viewer that the scanner also leads to.
TEST_F(LeftBehindJourney, AFindLeftInTheScannerEndsWithoutTouchingTheFloorViewer) {
    struct Hold {
        const char* step;
        const char* route;
        bool askForMobileData;
        bool unknownMarker;
    };
    const Hold holds[] = {
        {"the download of the marker's entry", "rocket-pack1-1", false, false},
        {"the look-up before the mobile data question", "bydatasetmarkername", true, false},
        // Last, since the project keeps no entry for the marker from here on.
        {"the look-up of a marker without an entry", "bydatasetmarkername", false, true},
    };
    options.camera = Marker("orbit");
    options.floorCamera = "demo/files/floor.mp4";
    options.cameraTilt = 50;
    options.location = "52.52,13.405";
    for (const Hold& hold : holds) {
        SCOPED_TRACE(hold.step);
        TempFolder installation;
        options.dataDir = installation.Path();
        const ScopeExit uninstall([this] { app.reset(); });
        if (hold.unknownMarker) cms.Remove("entries/rocket.json");
        const std::size_t earlier = cms.Requests(hold.route).size();
        cms.Stall(hold.route);
        StartMain();
        app->Tap("markerScannerButton");
        app->RunUntil([&] { return cms.Requests(hold.route).size() > earlier; }, hold.step);
        GoBack();
        ASSERT_EQ(ui().CurrentState(), GUIState::MAIN_MENU_GUI);

        // Not by OpenArchive, which waits for the held-up work too.
        app->Tap("archiveButton");
        app->Until("Models");
        app->Tap("locationToggle");
        app->Until("Clownfish");
        Play("Clownfish");
        ASSERT_EQ(ui().CurrentState(), GUIState::GROUNDPLANE_TRACKER_GUI);
        // Only now, so that the nearby entry comes without a question of its own.
        if (hold.askForMobileData) {
            app->SetNetwork("mobile");
            root().quorClientHandler->maxMobileDataSize = 1000;
        }
        cms.Heal();
        AwaitQuiet("the end of " + std::string(hold.step));

        EXPECT_EQ(ui().CurrentState(), GUIState::GROUNDPLANE_TRACKER_GUI)
            << "The marker's find pulled the user out of the floor viewer";
        EXPECT_FALSE(IsActive("Rocket")) << "The marker's entry is shown outside the scanner";
        EXPECT_TRUE(IsActive("Clownfish")) << "The floor viewer lost the nearby entry";
        EXPECT_FALSE(ShowsPopup()) << "A popup of the scanner covers the floor viewer: " << ScreenTexts();
        EXPECT_FALSE(ShowsBusyPanel()) << "The busy panel covers the floor viewer";
    }
}

// The side menu opens over a question of the scanner and leads to the archive. A question still shown there
// is answered, as a user would answer it; neither answer may act for the scanner.
TEST_F(LeftBehindJourney, TheScannersQuestionClosesWhenTheSideMenuLeadsAwayAndNeitherAnswerRuns) {
    options.network = NetworkReachability::ViaCarrierData;
    options.camera = Marker("garden");
    for (const char* answer : {"Later, on Wi-Fi", "Download now"}) {
        SCOPED_TRACE(answer);
        StartMain();
        root().quorClientHandler->maxMobileDataSize = 1000;
        app->Tap("markerScannerButton");
        app->Until(kMobileDataQuestion);
        SwipeFromTheLeftEdge();
        app->Tap("Archive");
        AwaitArchiveList();
        ASSERT_EQ(ui().CurrentState(), GUIState::ARCHIVE_GUI);
        EXPECT_FALSE(app->Shows(kMobileDataQuestion))
            << "The scanner's question is still open over the archive";

        if (app->Shows(answer)) app->Tap(answer);
        AwaitQuiet("the answer's work");
        EXPECT_EQ(Downloads("windmill"), 0)
            << "The marker's entry was downloaded over mobile data in the archive";
        EXPECT_FALSE(Recognising()) << "The scanner's search started again in the archive";
        EXPECT_EQ(ui().CurrentState(), GUIState::ARCHIVE_GUI);
        EXPECT_FALSE(ShowsBusyPanel()) << "The busy panel covers the archive";
    }
}

// The archive's own question, left the same way for the help screen.
TEST_F(LeftBehindJourney, TheArchivesQuestionClosesWhenTheSideMenuLeadsAwayAndItsDownloadDoesNotRun) {
    options.network = NetworkReachability::ViaCarrierData;
    StartMain();
    OpenArchive();
    root().quorClientHandler->maxMobileDataSize = 1000;
    app->Tap("Lighthouse");
    app->Until(kMobileDataQuestion);
    SwipeFromTheLeftEdge();
    app->Tap("Help");
    app->Until("Scanning a marker");
    ASSERT_EQ(ui().CurrentState(), GUIState::HELP_GUI);
    EXPECT_FALSE(app->Shows(kMobileDataQuestion))
        << "The archive's question is still open over the help screen";

    if (app->Shows("Download now")) app->Tap("Download now");
    AwaitQuiet("the answer's work");
    EXPECT_EQ(Downloads("lighthouse"), 0)
        << "The archive's entry was downloaded over mobile data on the help screen";
    EXPECT_EQ(ui().CurrentState(), GUIState::HELP_GUI);
    EXPECT_FALSE(ShowsBusyPanel()) << "The busy panel covers the help screen";
}

}  // namespace
}  // namespace quor::test
