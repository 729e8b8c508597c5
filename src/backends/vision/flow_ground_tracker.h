#pragma once

#include <vector>

#include "backends/vision/gray_frame.h"
#include "backends/vision/ground_view.h"

namespace quor::vision {

// Follows spots on the ground by optical flow, and finds the camera movement that explains most of them.
// Tilt and height are free from frame to frame, since a hand wobbles, but are drawn back to the known
// values over some seconds, so their errors do not add up.
class FlowGroundTracker final : public GroundTracker {
public:
    std::optional<CameraPose> Track(const CameraFrame& frame) override;

private:
    bool Move(const GrayFrame& frame);
    void AddSpots(const GrayFrame& frame);

    std::optional<GroundView> view;
    cv::Mat lastImage;
    double lastTime = 0;
    std::vector<cv::Point2f> spots;  // pixels of the last image
    std::size_t spotsAfterAdding = 0;
};

}  // namespace quor::vision
