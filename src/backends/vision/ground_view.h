#pragma once

#include <optional>

#include "backends/vision/homography.h"
#include "platform/device/vision.h"

namespace quor::vision {

// How a camera looks at the ground. Ground points are (x, z) in metres; angles are in radians.
class GroundView {
public:
    GroundView(double tilt, double height) : state(0, height, 0, tilt, 0, 0) {}

    CameraPose Pose() const;
    // The ground point that a pixel shows; nothing for one too near the horizon to be of use.
    std::optional<cv::Point2f> ToGround(cv::Point2f pixel) const;

    // Moves the camera to where it sees the pairs' points at their pixels. False, and no move, when no
    // camera near this one does.
    bool Fit(const PointPairs& pairs);
    // Goes that share of the way to the given tilt and height and to a level horizon, while the ground
    // in the middle of the picture stays where it is.
    void Settle(double tilt, double height, double share);

    cv::Matx33d intrinsics;

private:
    cv::Vec6d state;  // x, y, z, pitch, yaw, roll
};

}  // namespace quor::vision
