#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/bitmap.h"

namespace quor {

// What is known of the camera beside its pictures.
struct CameraOptics {
    float fieldOfView = 60;     // degrees, across the width of a picture
    std::optional<float> tilt;  // degrees below the horizon, when the device can tell
    float height = 1.4f;        // metres above the ground
};

// One picture of the camera: upright, not mirrored and opaque. Any thread may read it.
struct CameraFrame {
    std::shared_ptr<const Bitmap> picture;  // frames that show exactly the same share one
    double time = 0;                        // seconds; every new frame has a later one
    CameraOptics optics;

    explicit operator bool() const { return picture != nullptr; }
};

// The device's camera. Main thread only.
class CameraSource {
public:
    virtual ~CameraSource() = default;

    // Whether the device has a camera at all; one that it has may still fail to start.
    virtual bool Exists() const = 0;
    virtual const CameraOptics& Optics() const = 0;

    // Returns at once. A failure is logged and shows in Problem.
    virtual void Start() = 0;
    virtual void Stop() = 0;
    // The newest frame at that game time; empty while stopped, starting up or failed.
    virtual CameraFrame Frame(double gameTime) = 0;
    // Why the started camera gives no frames; empty when all is well.
    virtual std::string Problem() const = 0;

    // Does nothing on a camera without a torch.
    virtual void SetTorch(bool on) = 0;
    // Whether the app is looking for the floor. A person aims a real camera; a recorded one may do it itself.
    virtual void AimAtFloor(bool /*atFloor*/) {}

    // True when the frames depend on game time alone. Whoever works on them in the background then
    // waits for the result, so that runs repeat.
    virtual bool IsLockstep() const = 0;
};

}  // namespace quor
