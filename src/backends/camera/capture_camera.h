#pragma once

#include "backends/camera/frame_capture.h"
#include "platform/device/camera_source.h"

namespace quor {

// A webcam ("/dev/video0"), a video file or a still picture as the camera; an empty source is none.
// A file plays by game time, only while the camera is started, and loops. `open` reads the source
// from the first start on.
class CaptureCamera final : public CameraSource {
public:
    CaptureCamera(std::string source, CameraOptics optics, bool lockstep, CaptureOpener open);
    ~CaptureCamera() override;

    // Takes effect at once; a file plays from its beginning.
    void SetSource(std::string next);
    // What it shows instead while it is aimed at the floor; empty for the same as always.
    void SetFloorSource(std::string floor) { otherSource = std::move(floor); }

    bool Exists() const override { return !source.empty(); }
    const CameraOptics& Optics() const override { return optics; }
    void Start() override;
    void Stop() override;
    CameraFrame Frame(double gameTime) override;
    std::string Problem() const override;
    void SetTorch(bool) override {}
    void AimAtFloor(bool atFloor) override;
    bool IsLockstep() const override;

private:
    std::string source;
    std::string otherSource;  // the floor's, or the usual one while the floor is shown
    bool showsFloor = false;
    const CameraOptics optics;
    const bool lockstep;
    const CaptureOpener open;
    bool started = false;
    std::unique_ptr<FrameCapture> capture;
    std::optional<double> lastAsked;
    double latestLastsUntil = 0;
    CameraFrame latest;
};

}  // namespace quor
