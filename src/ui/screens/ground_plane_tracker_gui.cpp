#include "ui/screens/ground_plane_tracker_gui.h"

#include "scene/hello_ar_core.h"
#include "tracking/groundplane_tracker.h"

namespace quor {

void GroundPlaneTrackerGUI::InitControls() {
    OnClick(placeButton, [this] { Root().groundplaneTracker->SetPlaneFinderActive(true); });
    OnClick(placeDoneButton, [this] { Root().groundplaneTracker->SetPlaneFinderActive(false); });
    OnClick(flashButton, [this] { Root().groundplaneTracker->OnFlashToggle(); });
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
