#pragma once

#include <vector>

#include "backends/vision/features.h"
#include "platform/device/vision.h"

namespace quor::vision {

// Marker coordinates: the origin at the picture's centre, x to the right, y down, the width being 1.
struct MarkerModel final : ImageModel {
    // The picture in one size.
    struct Level {
        cv::Mat image;
        cv::Matx33d toPixels;
        // Spots whose surroundings pin them down; every beginning of the list is spread over the marker.
        std::vector<cv::Point2f> corners;
    };

    // Throws Error when the picture has too little detail.
    explicit MarkerModel(const Bitmap& picture);

    // The level whose width is nearest to that many pixels.
    const Level& LevelFor(double width) const;

    float height = 1;
    Features features;
    std::vector<Level> levels;  // the largest first
};

}  // namespace quor::vision
