#pragma once

#include <memory>
#include <optional>

#include "backends/vision/alignment.h"
#include "backends/vision/planar_pose.h"

namespace quor::vision {

// Stays with one marker: optical flow says roughly where it went, and its patches say exactly, so
// that no error adds up.
class MarkerFollower {
public:
    MarkerFollower(std::shared_ptr<const MarkerModel> marker, const GrayFrame& frame, Alignment found);

    const std::shared_ptr<const MarkerModel>& Marker() const { return marker; }
    // In the latest frame; nothing when the marker was not to be seen in it.
    const std::optional<CameraPose>& Pose() const { return pose; }
    // How much of the marker was recognised when it was last seen, from 0 to 1.
    double Share() const { return framesByFlowAlone > 0 ? 0 : last.Share(); }

    // After a frame without the marker, the next one is compared with the last that had it.
    void Follow(const GrayFrame& frame);

private:
    std::optional<Alignment> FollowFlow(const GrayFrame& frame) const;
    void Accept(const GrayFrame& frame, Alignment next);

    std::shared_ptr<const MarkerModel> marker;
    cv::Mat lastImage;
    Alignment last;
    int framesByFlowAlone = 0;
    PlanarPose poses;
    std::optional<CameraPose> pose;
};

}  // namespace quor::vision
