// Entering and leaving the six modes.
#include "display/roaming/roamview.h"
#include "platform/ar/ar_session.h"
#include "platform/engine/game_object.h"
#include "scene/hello_ar_core.h"
#include "tracking/groundplane_tracker.h"
#include "tracking/location_scanner.h"
#include "tracking/marker_scanner.h"
#include "tracking/marker_tracker.h"
#include "ui/screens/archive/archive.h"
#include "ui/screens/archive/archive_gui.h"
#include "ui/screens/ground_plane_tracker_gui.h"
#include "ui/screens/ui_controller.h"

namespace quor {

// The search starts last, once the scene camera, the scanner's object, the tracker and the
// device's camera have all been switched on.
void HelloARCore::ActivateMarkerScanner() {
    SwitchCam(CameraTypes::AR_CAMERA);
    markerScanner->gameObject().SetActive(true);
    // An earlier switch between two cameras other than the AR one may have stopped this tracker,
    // and SwitchCam never starts it again.
    if (DeviceTracker* tracker = Session().PositionalDeviceTracker()) tracker->Start();
    EnableARCamera();
    markerScanner->StartSearchingForMarker();
}

void HelloARCore::DeactivateMarkerScanner() {
    // Stopped while the object is still active. The positional tracker is not stopped here;
    // SwitchCam does that later, when it moves on with the AR camera already off.
    markerScanner->StopSearchingForMarker();
    markerScanner->gameObject().SetActive(false);
    DisableARCamera();
}

// Works without the device's camera, so neither this method nor its counterpart starts or stops
// it.
void HelloARCore::ActivateLocationScanner() {
    SwitchCam(CameraTypes::DEFAULT_CAMERA);
    locationScanner->gameObject().SetActive(true);
    locationScanner->StartScanning();
}

// Also called by DeactivateArchive, so it must not assume that the location scanner is the current
// mode.
void HelloARCore::DeactivateLocationScanner() {
    locationScanner->StopScanning();
    locationScanner->gameObject().SetActive(false);
}

void HelloARCore::ActivateArchive() {
    SwitchCam(CameraTypes::DEFAULT_CAMERA);
    archive->gameObject().SetActive(true);
    // Detached, so opening may still be under way when this returns, and even when
    // DeactivateArchive calls Leave.
    archive->OnOpen().Detach();
}

// The nearby search lives inside the archive's screen and goes with it.
void HelloARCore::DeactivateArchive() {
    // A true result means that the location scanner has to be stopped as well, which takes the
    // same path as leaving its own mode.
    if (uiController->archiveGUI->ResetLocationFilter()) DeactivateLocationScanner();
    archive->Leave();
    archive->gameObject().SetActive(false);
}

void HelloARCore::ActivateMarkerTracker() {
    SwitchCam(CameraTypes::AR_CAMERA);
    markerTracker->gameObject().SetActive(true);
    EnableARCamera();
    // Takes no entry: DisplayContent has stored the current one before it asks for this mode.
    markerTracker->Display();
}

void HelloARCore::DeactivateMarkerTracker() {
    // The display is ended before the camera and the object go, the reverse of how the mode was
    // entered.
    markerTracker->StopDisplaying();
    DisableARCamera();
    markerTracker->gameObject().SetActive(false);
}

void HelloARCore::ActivateGroundplaneTracker() {
    // A missing ground detection tracker is passed over silently; only a missing positional
    // tracker brings up the error panel.
    if (DeviceTracker* tracker = Session().GroundDetectionTracker()) tracker->Start();
    if (DeviceTracker* tracker = Session().PositionalDeviceTracker()) {
        tracker->Start();
    } else {
        // Only reports: the mode is still entered below, so DeactivateGroundplaneTracker has its
        // usual counterpart.
        uiController->groundPlaneTrackerGUI->ShowErrorPanel("Device is not supported");
    }
    SwitchCam(CameraTypes::AR_CAMERA);
    groundplaneTracker->gameObject().SetActive(true);
    EnableARCamera();
    groundplaneTracker->StartDisplaying();
}

// Leaves both trackers running. Going on to roam view keeps them, and the next switch to a camera
// other than the AR one stops them.
void HelloARCore::DeactivateGroundplaneTracker() {
    groundplaneTracker->StopDisplaying();
    groundplaneTracker->gameObject().SetActive(false);
    DisableARCamera();
}

// Needs only the scene's own camera, so the device's camera is not started.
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
