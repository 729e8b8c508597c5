#pragma once

#include <functional>

#include "platform/widgets/button.h"
#include "ui/panels/base_gui.h"
#include "ui/screens/forward.h"
#include "ui/screens/gui_state.h"

namespace quor {

// Base of the twelve screens: the two buttons of the app bar, and the way to the rest of the scene.
class ScreenGUI : public BaseGUI {
public:
    // Once: wires the buttons and hides the screen.
    void Init() final;

    Handle<Button> sideMenuButton;
    Handle<Button> backButton;  // the main menu has none

protected:
    // The screen's own part of Init.
    virtual void InitControls() {}

    void OnClick(const Handle<Button>& button, std::function<void()> action);
    void LeadsTo(const Handle<Button>& button, GUIState state);
    UIController& Controller() const;
    HelloARCore& Root() const;
};

}  // namespace quor
