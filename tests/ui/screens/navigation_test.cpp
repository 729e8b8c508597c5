/*
 * Moves through the app with state switches, the back button and swipes, and checks which screen
 * or panel is left. Back works from the top down: it first closes what lies over the screen, then
 * returns to the last screen that counts as a source, then to the main menu, and from there it
 * quits the app.
 */
#include "support/journey/markerless_test.h"
#include "ui/screens/marker_scanner_gui.h"

namespace quor {
namespace {

using enum GUIState;
using Navigation = test::MarkerlessTest;

TEST(GUIStates, AFailedCheckNamesTheScreen) {
    EXPECT_EQ(testing::PrintToString(MAIN_MENU_GUI), "MAIN_MENU_GUI");
    EXPECT_EQ(testing::PrintToString(ROAM_VIEW_GUI), "ROAM_VIEW_GUI");
    // A value without a name prints as its number.
    EXPECT_EQ(testing::PrintToString(GUIState(99)), "GUIState(99)");
}

TEST_F(Navigation, BackLeadsToTheLastSourceThenToTheMainMenuThenOut) {
    // Only the latest source is remembered, and not every screen is one. From Terms, Back skips
    // Help. In the third walk it returns to the scanner, then passes over the archive to the main
    // menu. Each walk ends there, where the next one begins.
    const struct {
        std::vector<GUIState> forth, back;
    } walks[] = {
        {{ARCHIVE_GUI, HELP_GUI}, {ARCHIVE_GUI, MAIN_MENU_GUI}},
        {{HELP_GUI, TERMS_GUI}, {MAIN_MENU_GUI}},
        {{ARCHIVE_GUI, MARKER_SCANNER_GUI, IMPRINT_GUI, IMPRINT_GUI}, {MARKER_SCANNER_GUI, MAIN_MENU_GUI}},
        {{GUIState(99)}, {MAIN_MENU_GUI}},
    };
    StartMain();
    for (const auto& [forth, back] : walks) {
        for (const GUIState state : forth) ui().SwitchGUI(state);
        for (const GUIState state : back) {
            GoBack();
            EXPECT_EQ(ui().CurrentState(), state);
        }
    }
    app->UntilLog("Warning: unknown newGUIState was used");
    EXPECT_TRUE(IsActive("MainMenuGUI"));
    app->Back();
    EXPECT_TRUE(app->engine().QuitRequested());
}

TEST_F(Navigation, BackClosesWhatLiesOnTopFirst) {
    StartMain();
    OpenArchive();
    OpenContextMenu("Windmill");
    ui().ShowNote("A note", "");
    ui().ShowSideMenu();
    Settle();
    // The order depends on the kind of panel, not on when it opened: the note came after the
    // context menu but closes later.
    for (const char* panel : {"SideMenuPanel", "CEContextMenuPanel", "PopupPanel", "ArchiveGUI"}) {
        ASSERT_TRUE(IsActive(panel)) << panel;
        GoBack();
        ASSERT_FALSE(IsActive(panel)) << panel;
    }
}

TEST_F(Navigation, SwipesOpenAndCloseTheSideMenu) {
    // The swipes run in sequence, each on the state the last one left, and open is the state
    // afterwards. From x 5 a length of 95 is too short and 135 is enough, while 144 from x 16
    // starts too far inside. The fourth swipe meets an open menu and leaves it open.
    const struct {
        Vector2 from, to;
        bool open;
    } swipes[] = {
        {{16, 900}, {160, 900}, false},  // not from the edge
        {{5, 900}, {100, 900}, false},   // too short
        {{5, 900}, {140, 900}, true},    {{5, 900}, {140, 900}, true},
        {{300, 900}, {270, 900}, false},  // to the left, anywhere
        {{5, 900}, {5, 700}, true},       // the length counts in any direction
        {{520, 500}, {520, 500}, false},  // a tap on the blocker
    };
    StartMain();
    for (const auto& [from, to, open] : swipes) {
        Drag(from, to);
        EXPECT_EQ(IsActive("SideMenuPanel"), open) << from.x << " to " << to.x << ", " << to.y;
    }
    // One finger already rests on the screen, so a swipe that is long enough and starts at the
    // edge must still do nothing.
    app->Touch(1, TouchPhase::Began, {300, 900});
    Drag({5, 900}, {200, 900});
    EXPECT_FALSE(IsActive("SideMenuPanel")) << "with two fingers";
}

TEST_F(Navigation, ClosingTheSideMenuAtTheEndOfItsSlideLeavesItReadyToOpen) {
    StartMain();
    ui().ShowSideMenu();
    // Brings the slide close to its end, so that Back meets a menu that is still about to finish
    // opening.
    app->Wait(0.22);
    GoBack();
    ASSERT_FALSE(IsActive("SideMenuPanel"));
    Navigate("helpButton");
    EXPECT_EQ(ui().CurrentState(), HELP_GUI);
    app->Tap("sideMenuButton");
    app->Tap("quitButton");
    EXPECT_TRUE(app->engine().QuitRequested());
}

TEST_F(Navigation, TheViewerMenuRecordsTheChoiceAndCloses) {
    options.camera = "demo/files/aurora.jpg";
    StartMain();
    app->Tap("markerScannerButton");
    app->Tap("perScreenMenuButton");
    EXPECT_FALSE(IsActive("groundPlaneTrackerButton")) << "the device cannot tell its tilt";
    app->Tap("roamviewButton");
    EXPECT_FALSE(IsActive("perScreenMenuBlockPanel"));
    EXPECT_TRUE(ui().markerScannerGUI->roamviewSelectedImage->ActiveSelf());
    // Preferences keep the choice as a number, so renumbering the choices would change the meaning
    // of stored ones.
    EXPECT_EQ(app->engine().preferences.GetInt("MARKER_SCANNER"), 3);
}

}  // namespace
}  // namespace quor
