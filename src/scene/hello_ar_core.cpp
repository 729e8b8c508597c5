// The start-up and the cameras. Routing is in content_routing.cpp, the modes are in modes.cpp.
#include "scene/hello_ar_core.h"

#include "config/quor_client_handler.h"
#include "display/roaming/roamview.h"
#include "display/roaming/roamview_cam_controller.h"
#include "display/thumbnails/thumbnail_generator.h"
#include "display/thumbnails/thumbnail_generator_camera.h"
#include "platform/ar/ar_camera.h"
#include "platform/ar/ar_session.h"
#include "platform/core/log.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "store/asset_service.h"
#include "tracking/groundplane_tracker.h"
#include "tracking/location_scanner.h"
#include "tracking/marker_scanner.h"
#include "tracking/marker_tracker.h"
#include "ui/language/localization_service.h"
#include "ui/screens/archive/archive.h"
#include "ui/screens/main_menu_gui.h"
#include "ui/screens/ui_controller.h"

namespace quor {

// Runs detached from Start, so other code can run while it waits for the datasets. Both early
// returns leave `initialized` false.
Task<> HelloARCore::StartUp() {
    uiController = scene().FindObjectOfType<UIController>();
    if (!uiController) co_return LogError("{}: Could not find UIController!", gameObject().name);
    uiController->Init(*this);
    // The AR camera stays active while the modes are initialized and the datasets are updated. The
    // end of this routine changes to the default camera, unless a mode has taken over by then.
    SwitchCam(CameraTypes::AR_CAMERA);
    thumbnailGenerator->Init(*this);
    quorClientHandler->Init(*uiController->busyPanel);
    // Can be asked only after the handler's Init above, whose outcome it reports. Everything below
    // uses the store, which does not exist without a project.
    if (!HasProject()) co_return;

    quorClientHandler->HandlePreloading();
    quorClientHandler->AssetService().CleanUpOrphanedFiles();
    InitModes();
    // Not awaited: the modes are switched off at the end of this frame while the dataset update
    // goes on.
    StartRoutine(DeactivateARModesNextFrame());
    try {
        co_await quorClientHandler->AssetService().UpdateDataSets();
    } catch (...) {
        LogException();  // a full or read-only disk: the datasets stored earlier still serve
    }
    // Reached after a failed update too, so the scanner works with the datasets on disk. The flag
    // is set only once the scanner has them.
    markerScanner->InitDataSets();
    initialized = true;
    GreetInMainMenu();

    // A mode that the user has entered during the download keeps its camera.
    if (HasMode(uiController->CurrentState())) co_return;
    // This stops the device's camera, while SwitchCam only chooses which camera object of the
    // scene is active; one does not imply the other.
    DisableARCamera();
    SwitchCam(CameraTypes::DEFAULT_CAMERA);
}

void HelloARCore::InitModes() {
    markerTracker->Init(*this);
    locationScanner->Init(*this);
    groundplaneTracker->Init(*this);
    archive->Init(*this);
    roamview->Init(*this);
    markerScanner->Init(*this);
}

// Brings about the state that the Activate and Deactivate methods assume, with every mode's object
// off. Waiting for the end of the frame keeps the objects active during InitModes and for the rest
// of that frame.
Task<> HelloARCore::DeactivateARModesNextFrame() {
    co_await EndOfFrame();
    thumbnailGenerator->gameObject().SetActive(false);
    markerScanner->gameObject().SetActive(false);
    locationScanner->gameObject().SetActive(false);
    archive->gameObject().SetActive(false);
    markerTracker->gameObject().SetActive(false);
    groundplaneTracker->gameObject().SetActive(false);
    roamview->gameObject().SetActive(false);
}

void HelloARCore::GreetInMainMenu() {
    MainMenuGUI* mainMenu = uiController->mainMenuGUI.Get();
    // Without a main menu the welcome value is left as it is, so the greeting is kept for a later
    // start.
    if (!mainMenu) return;
    Preferences& preferences = Engine::Current().preferences;
    if (preferences.GetInt("welcome") > 0) {
        mainMenu->ShowWelcome(preferences.GetString("projectHost"));
        // Makes the greeting a single one: a stored 1 shows it and becomes 0, and the next start
        // goes straight to the project label.
        preferences.SetInt("welcome", 0);
    }
    mainMenu->SetCurrentProjectLabel(LocalizationService::Instance().GetTranslatedText(
        "CURRENT_PROJECT", {quorClientHandler->ProjectConfig().projectId}));
}

bool HelloARCore::HasProject() const {
    return quorClientHandler->IsInitialized();
}

// Each of the four objects is compared with the requested type, so exactly one ends up active. The
// tracker test must come before the SetActive calls, since it asks about the state left by the
// previous switch. From AR to roam view the AR camera is still on and the trackers run on; from
// roam view to default it is off and both are stopped.
void HelloARCore::SwitchCam(CameraTypes cameraType) {
    // Straight from the AR camera the trackers keep running, until a later switch finds it off.
    if (cameraType != CameraTypes::AR_CAMERA && !arCamera->IsActiveAndEnabled()) {
        // Either tracker may be absent, so each pointer is tested on its own.
        if (DeviceTracker* tracker = Session().GroundDetectionTracker()) tracker->Stop();
        if (DeviceTracker* tracker = Session().PositionalDeviceTracker()) tracker->Stop();
    }
    arCamera->gameObject().SetActive(cameraType == CameraTypes::AR_CAMERA);
    roamviewCamController->gameObject().SetActive(cameraType == CameraTypes::ROAMVIEW_CAMERA);
    defaultCamera->gameObject().SetActive(cameraType == CameraTypes::DEFAULT_CAMERA);
    thumbnailGeneratorCamera->gameObject().SetActive(cameraType == CameraTypes::THUMBNAIL_CAMERA);
}

void HelloARCore::EnableARCamera() {
    Session().StartCamera();
}

void HelloARCore::DisableARCamera() {
    Session().StopCamera();
}

void HelloARCore::ToggleFlash() {
    currentFlashState = !currentFlashState;
    Session().SetTorch(currentFlashState);
}

// Looked up through the scene on each call; no reference is kept here that could outlive the
// session.
ArSession& HelloARCore::Session() const {
    return ArSession::Of(scene());
}

}  // namespace quor
