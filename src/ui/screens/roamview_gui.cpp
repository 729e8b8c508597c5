#include "ui/screens/roamview_gui.h"

#include "display/roaming/roamview.h"
#include "scene/hello_ar_core.h"
#include "tracking/fusion_supported_devices.h"

namespace quor {

void RoamviewGUI::InitControls() {
    OnClick(focusButton, [this] { OnFocusButton(); });
    groundplaneButton->gameObject().SetActive(FusionSupportedDevices::IsGroundPlaneSupported());
    LeadsTo(groundplaneButton, GUIState::GROUNDPLANE_TRACKER_GUI);
}

void RoamviewGUI::OnFocusButton() {
    Root().roamview->ResetCamera();
}

}  // namespace quor
