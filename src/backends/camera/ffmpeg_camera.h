#pragma once

#include "platform/device/camera_source.h"

namespace quor {

class Capture;

// A webcam ("/dev/video0"), a video file or a still picture as the camera; an empty source is none.
// A file plays by game time, only while the camera is started, and loops.
class FfmpegCamera final : public CameraSource {
public:
    FfmpegCamera(std::string source, CameraOptics optics, bool lockstep);
    ~FfmpegCamera() override;

    const std::string& Source() const { return source; }
    // Takes effect at once; a file plays from its beginning.
    void SetSource(std::string next);

    bool Exists() const override { return !source.empty(); }
    const CameraOptics& Optics() const override { return optics; }
    void Start() override;
    void Stop() override;
    CameraFrame Frame(double gameTime) override;
    std::string Problem() const override;
    void SetTorch(bool) override {}
    bool IsLockstep() const override;

private:
    std::string source;
    const CameraOptics optics;
    const bool lockstep;
    bool started = false;
    std::unique_ptr<Capture> capture;
    std::optional<double> lastAsked;
    double latestLastsUntil = 0;
    CameraFrame latest;
};

}  // namespace quor
