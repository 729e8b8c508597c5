#pragma once

#include <vector>

#include <opencv2/core.hpp>

namespace quor::vision {

// A spot that can be told from others.
struct Feature {
    cv::Point2f position;
    cv::Matx22f axes;  // takes the feature's own unit circle to its surroundings: size, direction and skew
};

struct Features {
    std::vector<Feature> spots;
    cv::Mat descriptors;  // one row of 128 bytes for each
};

// The SIFT features of a camera frame, in its pixels.
Features FrameFeatures(const cv::Mat& gray);

// The SIFT features of a marker as seen from the front and from twelve slanting directions, since
// SIFT itself copes with little slant. `fromPixels` takes the picture's pixels to the coordinates wanted.
Features MarkerFeatures(const cv::Mat& gray, const cv::Matx33d& fromPixels);

}  // namespace quor::vision
