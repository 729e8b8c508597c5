#include "ui/screens/ground_plane_tracker_gui.h"

#include "scene/hello_ar_core.h"

namespace quor {

void GroundPlaneTrackerGUI::InitControls() {
    flashButton->gameObject().SetActive(false);
    LeadsTo(roamviewButton, GUIState::ROAM_VIEW_GUI);
    OnPlaceMode(true);
    UpdateFlashButtonSprite();
}

void GroundPlaneTrackerGUI::Show(BlendMode mode) {
    HideErrorPanel();
    ScreenGUI::Show(mode);
}

void GroundPlaneTrackerGUI::OnPlaceMode(bool value) {
    placeButton->gameObject().SetActive(!value);
    placeDoneButton->gameObject().SetActive(value);
    roamviewButton->gameObject().SetActive(value);
    placingHint->SetActive(value);
}

void GroundPlaneTrackerGUI::UpdateFlashButtonSprite() {
    ShowFlashState(Root().currentFlashState);
}

}  // namespace quor
