/*
 * Turns a reader of a webcam, video or picture into time-stamped camera frames. Start opens the
 * source through the given opener, Frame moves the reader on by the game time passed since the
 * last call, and Stop ends the session. The reader can outlive Stop, so a paused file goes on
 * where it was, while a change of source drops it.
 */
#include "backends/camera/capture_camera.h"

#include <algorithm>

#include "platform/core/log.h"

namespace quor {
namespace {

constexpr const char* kNoCamera = "There is no camera; name a webcam, a video or a picture with --camera";

}  // namespace

CaptureCamera::CaptureCamera(std::string source, CameraOptics optics, bool lockstep, CaptureOpener open)
    : source(std::move(source)), optics(optics), lockstep(lockstep), open(std::move(open)) {}

CaptureCamera::~CaptureCamera() = default;

void CaptureCamera::SetSource(std::string next) {
    const bool wasStarted = started;
    Stop();
    capture.reset();
    source = std::move(next);
    if (wasStarted) Start();
}

// The two sources trade places, so aiming back is the same swap again.
void CaptureCamera::AimAtFloor(bool atFloor) {
    if (atFloor == showsFloor || (atFloor && otherSource.empty())) return;
    showsFloor = atFloor;
    SetSource(std::exchange(otherSource, source));
}

void CaptureCamera::Start() {
    if (std::exchange(started, true)) return;
    if (!Exists()) {
        LogWarning("{}", kNoCamera);
    } else if (!capture) {
        capture = open(source);
    }
}

void CaptureCamera::Stop() {
    // A file keeps its place; a webcam is freed for other programs, and what failed gets a new try.
    if (IsWebcam(source) || !Problem().empty()) capture.reset();
    started = false;
    // Keeps a pause from counting as playing time: the first Frame after a start passes 0 seconds.
    lastAsked.reset();
    latest = {};
}

CameraFrame CaptureCamera::Frame(double gameTime) {
    if (!started || !capture) return {};
    const double passed = std::max(0.0, gameTime - lastAsked.value_or(gameTime));
    lastAsked = gameTime;
    FrameCapture::State state = capture->Advance(passed, IsLockstep());
    // A still picture comes back as the same bitmap with a later end, and that alone earns it a
    // new time stamp.
    if (state.picture != latest.picture || state.lastsUntil != latestLastsUntil) {
        latest = {std::move(state.picture), gameTime, optics};
        latestLastsUntil = state.lastsUntil;
    }
    return latest;
}

std::string CaptureCamera::Problem() const {
    if (!started) return {};
    return capture ? capture->Problem() : kNoCamera;
}

bool CaptureCamera::IsLockstep() const {
    return lockstep && !IsWebcam(source);
}

}  // namespace quor
