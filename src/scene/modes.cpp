// Entering and leaving the six modes.
#include "display/roaming/roamview.h"
#include "platform/ar/ar_session.h"
#include "platform/engine/game_object.h"
#include "scene/hello_ar_core.h"
#include "ui/screens/archive/archive.h"
#include "ui/screens/ground_plane_tracker_gui.h"
#include "ui/screens/ui_controller.h"

namespace quor {

void HelloARCore::ActivateMarkerScanner() {
    SwitchCam(CameraTypes::AR_CAMERA);
    if (DeviceTracker* tracker = Session().PositionalDeviceTracker()) tracker->Start();
    EnableARCamera();
}

void HelloARCore::DeactivateMarkerScanner() {
    DisableARCamera();
}

void HelloARCore::ActivateLocationScanner() {
    SwitchCam(CameraTypes::DEFAULT_CAMERA);
}

void HelloARCore::DeactivateLocationScanner() {
    uiController->busyPanel->Hide(BlendMode::INSTANT);
}

void HelloARCore::ActivateArchive() {
    SwitchCam(CameraTypes::DEFAULT_CAMERA);
    archive->gameObject().SetActive(true);
    archive->OnOpen().Detach();
}

void HelloARCore::DeactivateArchive() {
    archive->ClearContentList();
    archive->gameObject().SetActive(false);
}

void HelloARCore::ActivateMarkerTracker() {
    SwitchCam(CameraTypes::AR_CAMERA);
    EnableARCamera();
}

void HelloARCore::DeactivateMarkerTracker() {
    DisableARCamera();
}

void HelloARCore::ActivateGroundplaneTracker() {
    if (DeviceTracker* tracker = Session().GroundDetectionTracker()) tracker->Start();
    if (DeviceTracker* tracker = Session().PositionalDeviceTracker()) {
        tracker->Start();
    } else {
        uiController->groundPlaneTrackerGUI->ShowErrorPanel("Device is not supported");
    }
    SwitchCam(CameraTypes::AR_CAMERA);
    EnableARCamera();
}

void HelloARCore::DeactivateGroundplaneTracker() {
    DisableARCamera();
}

void HelloARCore::ActivateRoamview() {
    SwitchCam(CameraTypes::ROAMVIEW_CAMERA);
    roamview->gameObject().SetActive(true);
    roamview->StartDisplaying();
}

void HelloARCore::DeactivateRoamview() {
    roamview->StopDisplaying();
    roamview->gameObject().SetActive(false);
}

}  // namespace quor
