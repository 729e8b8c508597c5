#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ar/object_tracker.h"
#include "platform/ar/tracking_lane.h"

namespace quor {

enum class FusionProvider { VisionOnly = 1, SensorFusion = 2 };

// The ground is followed while both of the session's device trackers run and an Anchor is switched on.
class DeviceTracker {
public:
    void Start() { running = true; }
    void Stop() { running = false; }
    bool IsRunning() const { return running; }

private:
    bool running = false;
};

// Joins the device's camera and vision to the scene: once a frame it hands the newest picture to the
// trackers, which work on threads of their own, moves the AR cameras and tells the trackables.
// A scene has one, on an object that stays on. Every callback comes on the main thread.
class ArSession final : public Component {
public:
    // Throws NullReferenceError when the scene has none.
    static ArSession& Of(Scene& scene);

    // It starts in its first frame.
    bool HasStarted() const { return started; }
    Event<> onStarted;

    // The camera runs in its fastest mode and focuses by itself. These take effect with the session's next
    // update, so stopping and starting within one frame loses nothing.
    void StartCamera() { cameraWanted = true; }
    void StopCamera() { cameraWanted = false; }
    void SetTorch(bool on);
    // Why the started camera shows nothing, for a hint on screen; empty when all is well.
    std::string CameraProblem() const;

    // Null on a device without a camera.
    DeviceTracker* PositionalDeviceTracker();
    DeviceTracker* GroundDetectionTracker();
    // Vision-only on a device that cannot tell its tilt.
    FusionProvider ActiveFusionProvider() const;
    bool FollowsGround() const { return groundLane.Current().has_value(); }

    // Those of the whole scene, in the order of its objects.
    std::vector<Trackable*> Trackables() const;

    ObjectTracker objectTracker{*this};
    ImageLibrary images;

private:
    void OnAdded() override;
    void Start() override;
    void Update() override;
    void OnDisable() override { RunCamera(false); }
    void OnApplicationPause(bool paused) override;

    void RunCamera(bool run);
    void TrackGround(const CameraFrame& frame, bool alive);
    void TrackImages(const CameraFrame& frame, bool alive);
    ImageModels WantedImages() const;
    ImageTarget* TargetOf(const std::shared_ptr<const ImageModel>& model) const;
    void MoveCameras(const CameraFrame& newest);

    bool started = false;
    bool cameraWanted = false;
    bool cameraRuns = false;
    DeviceTracker positionalTracker;
    DeviceTracker groundDetectionTracker;

    // The jobs share these two, so that one may be dropped while its job still runs.
    std::shared_ptr<ImageTracker> imageTracker;
    std::shared_ptr<GroundTracker> groundTracker;
    TrackingLane<ImageSighting> imageLane;
    TrackingLane<CameraPose> groundLane;
    Handle<ImageTarget> trackedTarget;
    CameraFrame shown;
};

}  // namespace quor
