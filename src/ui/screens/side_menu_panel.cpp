/*
 * Runs the side menu: its entries lead to other screens, to the start scene or out of the app, and
 * a tap beside the drawer closes it. Show records the request with the controller and starts
 * Slide, which moves the drawer frame by frame through SetOpenness. Init must have found the
 * controller before Show is called.
 */
#include "ui/screens/side_menu_panel.h"

#include <cmath>

#include "platform/core/errors.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "platform/widgets/image.h"
#include "ui/language/localization_service.h"
#include "ui/screens/ui_controller.h"

namespace quor {
namespace {

constexpr float kRadiansPerSecond = 6;
constexpr float kOutBelowX = -10;

}  // namespace

void SideMenuPanel::Init() {
    if (initialized) return;
    uiController = scene().FindObjectOfType<UIController>();
    if (!uiController) return LogError("{}: Could not find UIController!", gameObject().name);
    SetOpenness(0);
    WireEntries();
    versionLabel->SetTextID(
        LocalizationService::Instance().GetTranslatedText("VERSION", {Engine::Current().device.appVersion}));
    gameObject().SetActive(false);
    initialized = true;
}

void SideMenuPanel::WireEntries() {
    const auto leadsTo = [this](const Handle<Button>& entry, GUIState state) {
        entry->onClick.Add(*this, [this, state] {
            Show(false);
            uiController->SwitchGUI(state);
        });
    };
    leadsTo(mainMenuButton, GUIState::MAIN_MENU_GUI);
    leadsTo(markerScannerButton, GUIState::MARKER_SCANNER_GUI);
    leadsTo(archiveButton, GUIState::ARCHIVE_GUI);
    leadsTo(languageButton, GUIState::LANGUAGE_GUI);
    leadsTo(helpButton, GUIState::HELP_GUI);
    leadsTo(termsButton, GUIState::TERMS_GUI);
    leadsTo(privacyButton, GUIState::PRIVACY_GUI);
    leadsTo(imprintButton, GUIState::IMPRINT_GUI);
    accountButton->onClick.Add(*this, [this] { Engine::Current().LoadScene(startSceneName); });
    quitButton->onClick.Add([] { Engine::Current().Quit(); });
    blocker->onClick.Add(*this, [this] { Show(false); });
}

void SideMenuPanel::Show(bool sidemenuOpen) {
    uiController->sidemenuOpen = sidemenuOpen;
    if (sidemenuOpen) {
        gameObject().SetActive(true);
        blocker->gameObject().SetActive(true);
    }
    // The controller's flag is already set here; a close request that finds the menu off needs no
    // slide.
    if (!gameObject().ActiveInHierarchy()) return;
    // An earlier slide would go on moving the drawer, and could switch it off half-way out.
    StopRoutine(slideInOut);
    // The position decides, not the argument: a drawer 600 wide rests at x = -600 when out, so it
    // slides in, and at 0 when in, so it slides out.
    slideInOut = StartRoutine(Slide(selection->AnchoredPosition().x < kOutBelowX));
}

// A quarter of a sine: fast at first, easing into its end.
Task<> SideMenuPanel::Slide(bool in) {
    for (float angle = 0, share = 0;;) {
        angle += Engine::Current().DeltaTime() * kRadiansPerSecond;
        const float sine = std::sin(angle);
        // Near the top of the sine the share becomes exactly 1, which ends the loop and puts the
        // drawer precisely at its end. At 6 radians per second the quarter turn takes about 0.26
        // seconds.
        share = sine > 0.9999f || angle > glm::radians(90.0f) ? 1 : sine;
        SetOpenness(in ? share : 1 - share);
        if (share == 1) break;
        co_await NextFrame();
    }
    if (in) co_return;
    blocker->gameObject().SetActive(false);
    gameObject().SetActive(false);
}

void SideMenuPanel::SetOpenness(float share) {
    // With a width of 600, a share of 0.25 gives x = -450.
    selection->SetAnchoredPosition({(share - 1) * selection->SizeDelta().x, 0});
    Require(blocker->gameObject().GetComponent<Image>()).color.a = share * fadeValue;
}

}  // namespace quor
