#include "ui/screens/marker_tracker_gui.h"

#include "scene/hello_ar_core.h"
#include "tracking/marker_tracker.h"
#include "ui/screens/ui_controller.h"

namespace quor {

void MarkerTrackerGUI::InitControls() {
    OnClick(tableWallModeButton, [this] { Root().markerTracker->OnTableWallModeToggle(); });
    OnClick(flashButton, [this] { Root().markerTracker->OnFlashToggle(); });
    flashButton->gameObject().SetActive(false);
    UpdateTableWallModeButtonSprite();
    UpdateFlashButtonSprite();
}

void MarkerTrackerGUI::LateUpdate() {
    if (initialized)
        lostHint->SetActive(Controller().CurrentState() == GUIState::MARKER_TRACKER_GUI &&
                            !Root().markerTracker->SeesMarker());
}

void MarkerTrackerGUI::UpdateTableWallModeButtonSprite() {
    if (modeImage) modeImage->SetName(MarkerTracker::IsWallMode() ? wallModeSprite : tableModeSprite);
}

void MarkerTrackerGUI::UpdateFlashButtonSprite() {
    ShowFlashState(Root().currentFlashState);
}

}  // namespace quor
