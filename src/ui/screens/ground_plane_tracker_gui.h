#pragma once

#include "ui/screens/screen_gui.h"
#include "ui/screens/screen_parts.h"

namespace quor {

class GroundPlaneTrackerGUI final : public ScreenGUI, public WithFlashButton, public WithErrorPanel {
public:
    void Show(BlendMode mode) override;
    // The tracker has switched placing on or off.
    void OnPlaceMode(bool value);
    void UpdateFlashButtonSprite();

    Handle<Button> placeButton, placeDoneButton, roamviewButton;
    Handle<GameObject> placingHint;

private:
    void InitControls() override;
};

}  // namespace quor
