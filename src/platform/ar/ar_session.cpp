/*
 * Runs the AR frame: Update settles whether the camera runs, takes a frame, lets the recognizers
 * start or stop scanning, and feeds the frame to the ground and image lanes. From the lanes'
 * current results it then poses the AR cameras, and only after that tells anchors and targets
 * whether they are tracked. Trackables, recognizers and cameras are found through the scene's
 * shared sets of enabled components, so disabling one takes it out of the next pass.
 */
#include "platform/ar/ar_session.h"

#include <algorithm>

#include "platform/ar/ar_camera.h"
#include "platform/ar/cloud_recognizer.h"
#include "platform/engine/enabled_set.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"

namespace quor {
namespace {

CameraSource& DeviceCamera() {
    return Engine::Current().device.Get<CameraSource>();
}

const Vision& DeviceVision() {
    return Engine::Current().device.Get<Vision>();
}

template <class T>
std::vector<T*> AllEnabled(Scene& scene) {
    return scene.Shared<EnabledSet<T>>().All();
}

// Turns a camera pose relative to a marker into a world pose. The x scale stands for all axes:
// with an unrotated target at (1, 0, 0) of scale 2, a camera at (0, 1, 0) over the marker lands at
// (1, 2, 0).
CameraPose InWorld(const CameraPose& overMarker, const Transform& target) {
    return {target.Position() + target.Rotation() * overMarker.position * target.LossyScale().x,
            target.Rotation() * overMarker.rotation};
}

}  // namespace

ArSession& ArSession::Of(Scene& scene) {
    return *scene.Shared<Handle<ArSession>>();
}

void ArSession::SetTorch(bool on) {
    DeviceCamera().SetTorch(on);
}

std::string ArSession::CameraProblem() const {
    return DeviceCamera().Problem();
}

DeviceTracker* ArSession::PositionalDeviceTracker() {
    return DeviceCamera().Exists() ? &positionalTracker : nullptr;
}

DeviceTracker* ArSession::GroundDetectionTracker() {
    return DeviceCamera().Exists() ? &groundDetectionTracker : nullptr;
}

FusionProvider ArSession::ActiveFusionProvider() const {
    return DeviceCamera().Optics().tilt ? FusionProvider::SensorFusion : FusionProvider::VisionOnly;
}

std::vector<Trackable*> ArSession::Trackables() const {
    return scene().FindObjectsOfType<Trackable>(Inactive::Include);
}

void ArSession::OnAdded() {
    scene().Shared<Handle<ArSession>>() = this;
}

void ArSession::Start() {
    // Set before the event, so that handlers already see HasStarted as true.
    started = true;
    onStarted();
}

void ArSession::OnApplicationPause(bool paused) {
    // Other programs may have the camera meanwhile; what was tracked stays until new frames say otherwise.
    if (paused) RunCamera(false);
}

void ArSession::RunCamera(bool run) {
    // Only a change reaches the device, which lets Update call this every frame.
    if (std::exchange(cameraRuns, run) == run) return;
    run ? DeviceCamera().Start() : DeviceCamera().Stop();
}

void ArSession::Update() {
    const Engine& engine = Engine::Current();
    DeviceCamera().AimAtFloor(!AllEnabled<Anchor>(scene()).empty());
    RunCamera(cameraWanted && !engine.IsPaused());
    const CameraFrame frame = cameraRuns ? DeviceCamera().Frame(engine.Time().time) : CameraFrame{};
    // This rests on the wish for a camera, not on cameraRuns, so a pause does not by itself count
    // as the end of tracking.
    const bool alive = cameraWanted && CameraProblem().empty();
    // This must precede TrackImages, since a recognizer adds its markers to the wanted images only
    // while it scans.
    for (CloudRecognizer* recognizer : AllEnabled<CloudRecognizer>(scene()))
        recognizer->UpdateScanning(cameraWanted);
    TrackGround(frame, alive);
    TrackImages(frame, alive);
    MoveCameras(frame);

    // Last, so that handlers find the camera in its place.
    for (Anchor* anchor : AllEnabled<Anchor>(scene())) anchor->SetTracked(anchor->placed && FollowsGround());
    // The other targets are told of their loss before the tracked one is told of its success.
    for (ImageTarget* target : AllEnabled<ImageTarget>(scene())) {
        if (target != trackedTarget.Get()) target->SetTracked(false);
    }
    // Handlers called since the target was chosen may have disabled it or taken its image, so its
    // state is checked again.
    if (trackedTarget && trackedTarget->IsActiveAndEnabled() && trackedTarget->image.valid()) {
        trackedTarget->SetTracked(true);
    }
}

void ArSession::TrackGround(const CameraFrame& frame, bool alive) {
    const std::vector<Anchor*> anchors = AllEnabled<Anchor>(scene());
    if (!alive || anchors.empty() || !positionalTracker.IsRunning() || !groundDetectionTracker.IsRunning()) {
        // The next tracker has a world of its own, in which the old places mean nothing.
        groundTracker = nullptr;
        groundLane.Reset();
        for (Anchor* anchor : anchors) anchor->placed = false;
        return;
    }
    if (!groundTracker) groundTracker = DeviceVision().CreateGroundTracker();
    // The inner lambda is the job. It captures copies and no `this`, so it touches no member of
    // the session from another thread.
    groundLane.Step(frame, DeviceCamera().IsLockstep(),
                    [&] { return [tracker = groundTracker, frame] { return tracker->Track(frame); }; });
}

void ArSession::TrackImages(const CameraFrame& frame, bool alive) {
    const ImageModels wanted = alive && objectTracker.IsRunning() ? WantedImages() : ImageModels{};
    if (!wanted.empty()) {
        if (!imageTracker) imageTracker = DeviceVision().CreateImageTracker();
        imageLane.Step(frame, DeviceCamera().IsLockstep(), [&] {
            return [tracker = imageTracker, frame, wanted] { return tracker->Track(frame, wanted); };
        });
    }
    std::shared_ptr<const ImageModel> seen = imageLane.Current() ? imageLane.Current()->model : nullptr;
    // A result may stem from a job that began with an older list, so a model that is no longer
    // wanted is dropped together with the lane's state.
    if (wanted.empty() || (seen && std::ranges::find(wanted, seen) == wanted.end())) {
        imageLane.Reset();
        seen = nullptr;
    }
    // A null `seen` has no target either and so is reported too; that is how recognizers learn
    // that a marker has left the view.
    if (!TargetOf(seen)) {
        for (CloudRecognizer* recognizer : AllEnabled<CloudRecognizer>(scene())) recognizer->Report(seen);
    }
    // Looked up again rather than reused, because a handler run by Report may have enabled or
    // disabled targets.
    trackedTarget = TargetOf(seen);
}

// Targets come first, so a picture that is also on the cloud's list is reported once, as the target.
ImageModels ArSession::WantedImages() const {
    const bool wait = DeviceCamera().IsLockstep();
    ImageModels wanted;
    for (const ImageTarget* target : AllEnabled<ImageTarget>(scene())) {
        if (auto model = ModelOf(target->image, wait)) wanted.push_back(std::move(model));
    }
    for (const CloudRecognizer* recognizer : AllEnabled<CloudRecognizer>(scene()))
        recognizer->AddWanted(wanted, wait);
    return wanted;
}

// Compares models by identity, not by content. If several enabled targets share a model, the first
// in the set wins.
ImageTarget* ArSession::TargetOf(const std::shared_ptr<const ImageModel>& model) const {
    if (!model) return nullptr;
    for (ImageTarget* target : AllEnabled<ImageTarget>(scene())) {
        if (ModelOf(target->image, false) == model) return target;
    }
    return nullptr;
}

void ArSession::MoveCameras(const CameraFrame& newest) {
    // Content stays glued only to the very picture that its pose came from, even if there is a newer one.
    std::optional<CameraPose> pose = groundLane.Current();
    CameraFrame posed = groundLane.SeenIn();
    // The ground pose takes precedence; a marker places the camera only while there is none.
    if (!pose && trackedTarget && imageLane.Current()) {
        pose = InWorld(imageLane.Current()->camera, trackedTarget->transform());
        posed = imageLane.SeenIn();
    }
    // Without a posed picture the newest one is shown. Otherwise the picture on screen only moves
    // forward in time: one from second 2.0 does not replace one from second 2.1.
    if (!posed || !newest) {
        shown = newest;
    } else if (posed.time > shown.time) {
        shown = posed;
    }
    for (ArCamera* camera : AllEnabled<ArCamera>(scene())) {
        camera->Show(shown);
        // Without a pose the camera stays where it was last put, while its picture goes on.
        if (!pose) continue;
        camera->transform().SetPosition(pose->position);
        camera->transform().SetRotation(pose->rotation);
    }
}

}  // namespace quor
