#pragma once

#include "ui/screens/screen_gui.h"
#include "ui/screens/screen_parts.h"

namespace quor {

class MarkerTrackerGUI final : public ScreenGUI, public WithFlashButton {
public:
    void UpdateTableWallModeButtonSprite();
    void UpdateFlashButtonSprite();

    Handle<Button> tableWallModeButton;
    Handle<GameObject> lostHint;  // shown while the marker is out of view
    Handle<Icon> modeImage;       // optional
    std::string tableModeSprite = "layers";
    std::string wallModeSprite = "filter_frames";

private:
    void InitControls() override;
    void LateUpdate() override;
};

}  // namespace quor
