#pragma once

#include "ui/screens/screen_gui.h"

namespace quor {

class RoamviewGUI final : public ScreenGUI {
public:
    // Fits the camera to the content again.
    void OnFocusButton();

    Handle<Button> focusButton, groundplaneButton;

private:
    void InitControls() override;
};

}  // namespace quor
