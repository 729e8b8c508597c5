#include "ui/screens/screen_gui.h"

#include "ui/screens/ui_controller.h"

namespace quor {

void ScreenGUI::Init() {
    if (initialized) return;
    BaseGUI::Init();
    if (!initialized) return;
    OnClick(sideMenuButton, [this] { Controller().ShowSideMenu(); });
    if (backButton) OnClick(backButton, [this] { Controller().OnBackButton(); });
    InitControls();
}

void ScreenGUI::OnClick(const Handle<Button>& button, std::function<void()> action) {
    button->onClick.Add(*this, std::move(action));
}

void ScreenGUI::LeadsTo(const Handle<Button>& button, GUIState state) {
    OnClick(button, [this, state] { Controller().SwitchGUI(state); });
}

UIController& ScreenGUI::Controller() const {
    return ControllerAs<UIController>();
}

HelloARCore& ScreenGUI::Root() const {
    return *Controller().helloARCore;
}

}  // namespace quor
