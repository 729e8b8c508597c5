#pragma once

#include <string>

#include "platform/widgets/button.h"
#include "ui/language/localization_text.h"
#include "ui/screens/forward.h"

namespace quor {

// The drawer that slides in from the left. Its object is on from the start of a slide in to the end
// of a slide out.
class SideMenuPanel final : public Component {
public:
    // Once. Without a controller it logs an error and stays uninitialised.
    void Init();
    // Starts a slide, whose direction depends on where the drawer is.
    void Show(bool sidemenuOpen);

    std::string startSceneName = "StartSceneQR";  // where the account entry leads
    float fadeValue = 0.72f;                      // the blocker's opacity while the menu is open
    Handle<Button> blocker;
    Handle<RectTransform> selection;  // the drawer; at x = 0 it is fully in
    Handle<GameObject> sideMenuPanelContent;
    Handle<LocalizationText> versionLabel;
    Handle<Button> mainMenuButton, markerScannerButton, locationScannerButton, archiveButton, languageButton,
        helpButton, termsButton, privacyButton, imprintButton, accountButton, quitButton;

private:
    void WireEntries();
    Task<> Slide(bool in);
    // From 0, out of view, to 1.
    void SetOpenness(float share);

    Handle<UIController> uiController;
    RoutineId slideInOut = 0;
    bool initialized = false;
};

}  // namespace quor
