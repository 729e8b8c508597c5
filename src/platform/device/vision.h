#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/device/camera_source.h"

namespace quor {

// Where the camera stands and how it is turned; unturned, it looks along z with y up.
struct CameraPose {
    Vector3 position;
    Quaternion rotation;
};

// A marker picture, prepared for recognition. It never changes, so threads may share it.
class ImageModel {
public:
    virtual ~ImageModel() = default;
};
using ImageModels = std::vector<std::shared_ptr<const ImageModel>>;

struct ImageSighting {
    std::shared_ptr<const ImageModel> model;
    // The marker lies around the origin in the x-z plane, 1 wide, face up, its top edge towards z.
    CameraPose camera;
};

// Finds one marker in a run of frames and follows it. One thread at a time.
class ImageTracker {
public:
    virtual ~ImageTracker() = default;

    // Looks only for the `wanted` markers; of two that look alike, the earlier is reported. Following
    // takes a few milliseconds; a search takes some tens, and is made a few times a second of camera time.
    virtual std::optional<ImageSighting> Track(const CameraFrame& frame, const ImageModels& wanted) = 0;
};

// Follows the ground through a run of frames. One thread at a time.
class GroundTracker {
public:
    virtual ~GroundTracker() = default;

    // In metres; the ground is the plane y = 0, and the camera began above the origin, facing z.
    // Nothing while the ground shows too little to hold on to; it then goes on from the last pose.
    virtual std::optional<CameraPose> Track(const CameraFrame& frame) = 0;
};

// The device's computer vision. Any thread may call it.
class Vision {
public:
    virtual ~Vision() = default;

    // Takes some tenths of a second. Throws Error for a picture with too little detail to recognise.
    virtual std::shared_ptr<const ImageModel> Prepare(const Bitmap& picture) const = 0;
    virtual std::unique_ptr<ImageTracker> CreateImageTracker() const = 0;
    virtual std::unique_ptr<GroundTracker> CreateGroundTracker() const = 0;
};

}  // namespace quor
