#pragma once

#include <optional>

#include "backends/vision/homography.h"
#include "platform/device/vision.h"

namespace quor::vision {

// The camera's pose over a marker, frame after frame.
//
// A small or distant plane looks almost the same when it leans towards the camera as when it leans
// away. Of the two poses, the one next to the previous pose is kept until the pixels have spoken
// against it over several frames, so that tall content does not flip.
class PlanarPose {
public:
    // `pairs` are in marker coordinates. Nothing when they fix no pose.
    std::optional<CameraPose> Update(const PointPairs& pairs, const cv::Matx33d& intrinsics);

    // Marker to camera, with the camera's y down.
    struct Rigid {
        cv::Matx33d rotation;
        cv::Vec3d translation;
    };

private:
    std::optional<Rigid> last;
    double doubt = 0;
};

}  // namespace quor::vision
