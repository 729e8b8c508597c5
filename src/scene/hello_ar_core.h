#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "display/display_host.h"
#include "scene/view_selector.h"
#include "ui/screens/gui_state.h"

namespace quor {

class ArCamera;
class Archive;
class ArSession;
class FeatureService;
class GroundplaneTracker;
class LocationScanner;
class MarkerScanner;
class MarkerTracker;
class Roamview;
class ThumbnailGenerator;
class UIController;

enum class CameraTypes { AR_CAMERA, ROAMVIEW_CAMERA, DEFAULT_CAMERA, THUMBNAIL_CAMERA };

// The root of the main scene. It starts the scene up, keeps one camera active, routes a chosen entry
// to its viewer, and enters and leaves the modes. Modes and screens reach one another through it.
class HelloARCore final : public DisplayHost {
public:
    using Action = std::function<void()>;

    // Shows the entry in the viewer that belongs to its source. An entry with nothing to show on
    // this device gives a popup instead, which runs `onDisplayError` when it is closed.
    void DisplayContent(LoadedContentEntryPtr contentEntry, ContentSelector contentSelectorType,
                        Action onDisplayError = {});

    // Each mode's object is on only between these two. The UIController calls them.
    void ActivateMarkerScanner();
    void DeactivateMarkerScanner();
    void ActivateLocationScanner();
    void DeactivateLocationScanner();
    void ActivateArchive();
    void DeactivateArchive();
    void ActivateMarkerTracker();
    void DeactivateMarkerTracker();
    void ActivateGroundplaneTracker();
    void DeactivateGroundplaneTracker();
    void ActivateRoamview();
    void DeactivateRoamview();

    void SwitchCam(CameraTypes cameraType);
    // The device's camera.
    void EnableARCamera();
    void DisableARCamera();
    // Flips `currentFlashState` and makes the torch follow.
    void ToggleFlash();

    // False without a readable configuration: there is no store then, and no mode can run.
    bool HasProject() const;
    void ShowLoadingError();
    // ConnectivityUtils::ConnectionCheck with this scene's popup and mobile-data limit.
    void ConnectionCheck(std::uint32_t dataSize, Action onNoInternet, Action onConfirmed, Action onDeclined);

    BusyHold ShowBusyPanel(const std::string& info) override;
    void ShowLoadingFailure(const ContentEntryDisplay& display) override;

    Handle<ArCamera> arCamera;
    Handle<Camera> defaultCamera;
    Handle<ThumbnailGenerator> thumbnailGenerator;
    Handle<MarkerScanner> markerScanner;
    Handle<MarkerTracker> markerTracker;
    Handle<LocationScanner> locationScanner;
    Handle<GroundplaneTracker> groundplaneTracker;
    Handle<Archive> archive;
    Handle<Roamview> roamview;
    Handle<FeatureService> featureService;  // started by the scene's set-up

    Handle<UIController> uiController;  // found by the start-up
    bool currentFlashState = false;
    bool initialized = false;  // the start-up has its datasets

private:
    void Start() override { StartUp().Detach(); }
    Task<> StartUp();
    void InitModes();
    Task<> DeactivateARModesNextFrame();
    void GreetInMainMenu();

    void ShowNotFound(const std::string& text, const Action& onClosed);
    // The viewer that shows its entries through that display.
    std::optional<GUIState> ViewerOf(const ContentEntryDisplay& display) const;
    void CatchUp(GUIState viewer);
    ArSession& Session() const;
};

}  // namespace quor
