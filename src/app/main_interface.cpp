/*
 * Creates the event system and the canvas, builds the screens and panels on it and returns the
 * controller that holds them. The order of the calls is the stacking order, as a later child lies
 * in front of an earlier one.
 */
#include "app/main_interface.h"

#include "app/screens/screens.h"
#include "platform/engine/scene.h"
#include "platform/widgets/event_system.h"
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
#include "ui/screens/ui_controller.h"

namespace quor {

UIController& BuildMainInterface(Scene& scene, const Options& options) {
    scene.CreateObject("EventSystem").AddComponent<EventSystem>();
    const kit::Node canvas = kit::ScreenCanvas(scene.CreateObject("UIController"));
    auto& ui = canvas->AddComponent<UIController>();

    // From back to front.
    ui.mainMenuGUI = BuildMainMenuScreen(canvas, options.trialCms);
    ui.languageGUI = BuildLanguageScreen(canvas);
    ui.helpGUI = BuildHelpScreen(canvas);
    ui.termsGUI = BuildTermsScreen(canvas);
    ui.privacyGUI = BuildPrivacyScreen(canvas);
    ui.imprintGUI = BuildImprintScreen(canvas);
    ui.markerScannerGUI = BuildMarkerScannerScreen(canvas);
    ui.locationScannerGUI = BuildLocationScannerScreen(canvas);
    ui.archiveGUI = BuildArchiveScreen(canvas);
    ui.markerTrackerGUI = BuildMarkerTrackerScreen(canvas);
    ui.groundPlaneTrackerGUI = BuildGroundPlaneScreen(canvas);
    ui.roamviewGUI = BuildRoamviewScreen(canvas);

    // The first of the shared panels. The puzzle layer later takes its sibling index to get
    // between screens and panels, so a new screen belongs above this line and a new panel below
    // it.
    ui.busyPanel = BusyPanel::Build(canvas);
    ui.ceContextMenuPanel = BuildContextMenu(canvas);
    ui.popupPanel = PopupPanel::Build(canvas);
    ui.sideMenuPanel = BuildSideMenu(canvas);
    // In front of all the others, and not kept in the controller.
    BuildDeveloperLog(canvas);
    return ui;
}

}  // namespace quor
