#include "backends/vision/opencv_vision.h"

#include "backends/vision/feature_image_tracker.h"
#include "backends/vision/flow_ground_tracker.h"

namespace quor {

OpenCvVision::OpenCvVision() {
    // Each job has one worker; a pool of OpenCV's own would only compete with drawing.
    cv::setNumThreads(0);
    vision::RecycledMemory::Install();
}

std::shared_ptr<const ImageModel> OpenCvVision::Prepare(const Bitmap& picture) const {
    return std::make_shared<vision::MarkerModel>(picture);
}

std::unique_ptr<ImageTracker> OpenCvVision::CreateImageTracker() const {
    return std::make_unique<vision::FeatureImageTracker>();
}

std::unique_ptr<GroundTracker> OpenCvVision::CreateGroundTracker() const {
    return std::make_unique<vision::FlowGroundTracker>();
}

}  // namespace quor
