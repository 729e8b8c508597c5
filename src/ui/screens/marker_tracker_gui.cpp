#include "ui/screens/marker_tracker_gui.h"

#include "platform/engine/engine.h"
#include "scene/hello_ar_core.h"

namespace quor {

void MarkerTrackerGUI::InitControls() {
    flashButton->gameObject().SetActive(false);
    UpdateTableWallModeButtonSprite();
    UpdateFlashButtonSprite();
}

void MarkerTrackerGUI::UpdateTableWallModeButtonSprite() {
    const bool onWall = Engine::Current().preferences.HasKey(kWallModePreference);
    if (modeImage) modeImage->SetName(onWall ? wallModeSprite : tableModeSprite);
}

void MarkerTrackerGUI::UpdateFlashButtonSprite() {
    ShowFlashState(Root().currentFlashState);
}

}  // namespace quor
