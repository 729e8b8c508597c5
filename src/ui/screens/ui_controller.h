#pragma once

#include <optional>

#include "platform/core/visit.h"
#include "ui/panels/busy_panel.h"
#include "ui/panels/popup_panel.h"
#include "ui/screens/forward.h"
#include "ui/screens/gui_state.h"

namespace quor {

// Shows one screen at a time and has the scene root run the mode that belongs to it. It also takes
// the back key and the swipe from the left edge. Its only memory of the past is one previous state.
class UIController final : public GUIOwner {
public:
    // Initialises all screens and panels, and shows the main menu at once.
    void Init(HelloARCore& root);

    GUIState CurrentState() const { return currentGUIState; }
    // The stay on the current screen. It ends with the next switch to another one, which also closes the
    // popup and the context menu, so that no question of the screen left behind is answered on the next.
    Visit CurrentVisit() const { return visits.Current(); }
    // Always ends every hold of the busy panel and hides it. Without a project a content mode gives a
    // popup and is not entered.
    void SwitchGUI(GUIState newGUIState);
    // Closes what lies on top; else StepBack.
    void OnBackButton();
    // From a viewer or an information screen to the last source, from a source to the main menu,
    // and from the main menu out of the app.
    void StepBack();

    void ShowSideMenu();
    void HideSideMenu();
    // A popup that can only be closed; the texts are localisation ids.
    void ShowNote(const std::string& title, const std::string& content);

    Handle<MainMenuGUI> mainMenuGUI;
    Handle<LanguageGUI> languageGUI;
    Handle<HelpGUI> helpGUI;
    Handle<TermsGUI> termsGUI;
    Handle<PrivacyGUI> privacyGUI;
    Handle<ImprintGUI> imprintGUI;
    Handle<MarkerScannerGUI> markerScannerGUI;
    Handle<LocationScannerGUI> locationScannerGUI;
    Handle<ArchiveGUI> archiveGUI;
    Handle<MarkerTrackerGUI> markerTrackerGUI;
    Handle<GroundPlaneTrackerGUI> groundPlaneTrackerGUI;
    Handle<RoamviewGUI> roamviewGUI;

    Handle<SideMenuPanel> sideMenuPanel;
    Handle<BusyPanel> busyPanel;
    Handle<PopupPanel> popupPanel;
    Handle<CEContextMenuPanel> ceContextMenuPanel;

    Handle<HelloARCore> helloARCore;  // given by Init
    bool sidemenuOpen = false;        // follows the last request, not the slide

private:
    struct Screen {
        BaseGUI* gui;
        void (HelloARCore::*activate)() = nullptr;
        void (HelloARCore::*deactivate)() = nullptr;
    };

    void Update() override;

    void InitAllGUIs();
    // Nothing for a value that names no state.
    std::optional<Screen> ScreenOf(GUIState state) const;
    void Leave(GUIState state);
    void Enter(GUIState state);
    void FollowEdgeSwipe();

    GUIState currentGUIState = GUIState::MAIN_MENU_GUI;
    GUIState previousGUIState = GUIState::MAIN_MENU_GUI;
    Visits visits;

    Vector2 moveStartPos;
    float myMoveMag = 0;  // how far a touch that began at the left edge has come
    bool swipingToTheLeft = false;
};

}  // namespace quor
