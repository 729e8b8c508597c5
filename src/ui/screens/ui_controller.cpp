/*
 * Moves the app from screen to screen and keeps the scene root's mode in step with what is shown.
 * ScreenOf maps a state to its screen and the root's functions for it; Init walks that table once,
 * and SwitchGUI uses it to leave the old state and enter the new one. Update feeds in the back
 * key, which closes the topmost layer or steps back, and the touches that open or close the side
 * menu. Init must run before any switch, as it supplies the root and initialises the panels.
 */
#include "ui/screens/ui_controller.h"

#include "display/media/media_templates.h"
#include "features/feature_service.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "scene/hello_ar_core.h"
#include "ui/screens/archive/archive_gui.h"
#include "ui/screens/archive/ce_context_menu_panel.h"
#include "ui/screens/ground_plane_tracker_gui.h"
#include "ui/screens/information_screens.h"
#include "ui/screens/location_scanner_gui.h"
#include "ui/screens/main_menu_gui.h"
#include "ui/screens/marker_scanner_gui.h"
#include "ui/screens/marker_tracker_gui.h"
#include "ui/screens/roamview_gui.h"
#include "ui/screens/side_menu_panel.h"

namespace quor {
namespace {

using enum GUIState;

// Shares of the screen's width.
constexpr float kEdgeWidth = 0.02f;
// On a screen 1000 wide, a touch has to begin left of x = 20 and come more than 200 away from
// there to open the menu.
constexpr float kOpeningSwipe = 0.2f;

bool IsShown(const Component& panel) {
    return panel.gameObject().ActiveInHierarchy();
}

}  // namespace

// A state without root functions has no mode of its own: Enter then falls back to the default
// camera, and Leave has nothing to switch off. A new state needs its case here to be initialised,
// entered and left.
std::optional<UIController::Screen> UIController::ScreenOf(GUIState state) const {
    using Root = HelloARCore;
    switch (state) {
        case MAIN_MENU_GUI:
            return Screen{&*mainMenuGUI};
        case LANGUAGE_GUI:
            return Screen{&*languageGUI};
        case HELP_GUI:
            return Screen{&*helpGUI};
        case TERMS_GUI:
            return Screen{&*termsGUI};
        case PRIVACY_GUI:
            return Screen{&*privacyGUI};
        case IMPRINT_GUI:
            return Screen{&*imprintGUI};
        case MARKER_SCANNER_GUI:
            return Screen{&*markerScannerGUI, &Root::ActivateMarkerScanner, &Root::DeactivateMarkerScanner};
        case LOCATION_SCANNER_GUI:
            return Screen{&*locationScannerGUI, &Root::ActivateLocationScanner,
                          &Root::DeactivateLocationScanner};
        case ARCHIVE_GUI:
            return Screen{&*archiveGUI, &Root::ActivateArchive, &Root::DeactivateArchive};
        case MARKER_TRACKER_GUI:
            return Screen{&*markerTrackerGUI, &Root::ActivateMarkerTracker, &Root::DeactivateMarkerTracker};
        case GROUNDPLANE_TRACKER_GUI:
            return Screen{&*groundPlaneTrackerGUI, &Root::ActivateGroundplaneTracker,
                          &Root::DeactivateGroundplaneTracker};
        case ROAM_VIEW_GUI:
            return Screen{&*roamviewGUI, &Root::ActivateRoamview, &Root::DeactivateRoamview};
    }
    // InitAllGUIs counts up from 0 until it gets this, so a state numbered behind a gap would not
    // be initialised.
    return std::nullopt;
}

void UIController::Init(HelloARCore& root) {
    helloARCore = root;
    // The screens are initialised before the first one is shown.
    InitAllGUIs();
    mainMenuGUI->Show(BlendMode::INSTANT);
    currentGUIState = previousGUIState = MAIN_MENU_GUI;
    visits.Begin();
}

void UIController::InitAllGUIs() {
    for (int state = 0; const auto screen = ScreenOf(GUIState(state)); ++state) screen->gui->Init();
    sideMenuPanel->Init();
    busyPanel->Init();
    popupPanel->Init();
    ceContextMenuPanel->Init();
}

void UIController::SwitchGUI(GUIState newGUIState) {
    // Comes before the early returns, so that even a switch to the current screen or a refused one
    // ends the busy display.
    busyPanel->Release();
    if (newGUIState == currentGUIState) return;
    // Refused before anything is closed or left, so the current screen and its visit go on.
    if (HasMode(newGUIState) && !helloARCore->HasProject()) return helloARCore->ShowLoadingError();

    // Before the new screen is entered, which may ask a question of its own.
    popupPanel->Dismiss();
    ceContextMenuPanel->Dismiss();
    // Begun before Enter, so that a visit the new screen asks for while being shown is its own and
    // not the one just ended.
    visits.Begin();
    Leave(currentGUIState);
    Enter(newGUIState);
    // Viewers and information screens are not remembered. Going from a source to a viewer and on
    // to the help screen leaves the source here, so a step back from help leads to the source and
    // not to the viewer.
    if (currentGUIState == MAIN_MENU_GUI || IsContentSource(currentGUIState))
        previousGUIState = currentGUIState;
    // Until this line CurrentState still gives the old screen, also to code that runs within
    // Enter.
    currentGUIState = newGUIState;
}

void UIController::Leave(GUIState state) {
    const std::optional<Screen> screen = ScreenOf(state);
    if (!screen) return;
    screen->gui->Hide(BlendMode::BLEND);
    if (screen->deactivate) std::invoke(screen->deactivate, *helloARCore);
}

void UIController::Enter(GUIState state) {
    const std::optional<Screen> screen = ScreenOf(state);
    if (!screen) {
        Enter(MAIN_MENU_GUI);
        return LogInfo("<color=red>Warning: unknown newGUIState was used</color>");
    }
    screen->gui->Show(BlendMode::BLEND);
    if (screen->activate) return std::invoke(screen->activate, *helloARCore);
    helloARCore->SwitchCam(CameraTypes::DEFAULT_CAMERA);
}

// One press closes one layer: the checks run from the side menu down, and the first that applies
// ends the call. The screen changes only when none of them does.
void UIController::OnBackButton() {
    if (IsShown(*sideMenuPanel)) return HideSideMenu();
    if (IsShown(*ceContextMenuPanel)) return ceContextMenuPanel->Hide(BlendMode::BLEND);
    if (IsShown(*popupPanel)) return popupPanel->OnBackbutton();
    if (helloARCore->featureService && helloARCore->featureService->ClosePanel()) return;
    StepBack();
}

void UIController::StepBack() {
    if (currentGUIState == MAIN_MENU_GUI) {
        LogInfo("quitting app...");
        return Engine::Current().Quit();
    }
    SwitchGUI(IsContentSource(currentGUIState) ? MAIN_MENU_GUI : previousGUIState);
}

void UIController::ShowSideMenu() {
    sideMenuPanel->Show(true);
}

void UIController::HideSideMenu() {
    sideMenuPanel->Show(false);
}

void UIController::ShowNote(const std::string& title, const std::string& content) {
    const auto nothing = [] {};
    popupPanel->Show(title, content, nothing, "CLOSE", nothing);
}

void UIController::Update() {
    // Frames before Init have no root to work with.
    if (!helloARCore) return;
    // An open PDF viewer takes the press for itself, so the screen beneath does not react to it as
    // well.
    if (Engine::Current().input.BackPressed() && !CloseTopPdfViewer(scene())) OnBackButton();
    FollowEdgeSwipe();
}

void UIController::FollowEdgeSwipe() {
    const Engine& engine = Engine::Current();
    if (engine.input.Touches().size() != 1) return;
    const Touch& touch = engine.input.Touches().front();
    const float width = engine.device.screen.Size().x;

    if (touch.phase == TouchPhase::Began) {
        moveStartPos = touch.position;
        myMoveMag = 0;
    } else if (touch.phase == TouchPhase::Moved) {
        // The straight distance from the start, not the length of the path: a finger that returns
        // to the edge before lifting opens nothing. For a touch that began elsewhere it stays 0.
        if (moveStartPos.x < kEdgeWidth * width) myMoveMag = glm::distance(moveStartPos, touch.position);
        if (moveStartPos.x > touch.position.x) swipingToTheLeft = true;
    } else if (touch.phase == TouchPhase::Ended) {
        if (myMoveMag > kOpeningSwipe * width) {
            if (!sidemenuOpen) ShowSideMenu();
        } else if (sidemenuOpen && swipingToTheLeft) {
            swipingToTheLeft = false;
            HideSideMenu();
        }
    }
}

}  // namespace quor
