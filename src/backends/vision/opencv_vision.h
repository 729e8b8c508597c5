#pragma once

#include "platform/device/vision.h"

namespace quor {

// Vision over OpenCV; docs/tracking.md tells how it works.
class OpenCvVision final : public Vision {
public:
    OpenCvVision();

    std::shared_ptr<const ImageModel> Prepare(const Bitmap& picture) const override;
    std::unique_ptr<ImageTracker> CreateImageTracker() const override;
    std::unique_ptr<GroundTracker> CreateGroundTracker() const override;
};

}  // namespace quor
