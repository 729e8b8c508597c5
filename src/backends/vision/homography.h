#pragma once

#include <optional>
#include <vector>

#include <opencv2/core.hpp>

namespace quor::vision {

// Pairs of a point on a plane and the pixel that shows it.
struct PointPairs {
    void Add(cv::Point2f onPlane, cv::Point2f pixel) {
        plane.push_back(onPlane);
        pixels.push_back(pixel);
    }
    int Count() const { return int(plane.size()); }

    std::vector<cv::Point2f> plane;
    std::vector<cv::Point2f> pixels;
};

cv::Point2f Map(const cv::Matx33d& homography, cv::Point2f point);
// How the homography stretches and turns the surroundings of a point.
cv::Matx22d LocalAffine(const cv::Matx33d& homography, cv::Point2f point);

// The map from plane to pixels that most pairs agree with to within `tolerance` pixels; the other pairs
// are removed. A handful of pairs says nothing reliable about perspective, so they get an affine map.
std::optional<cv::Matx33d> FitHomography(PointPairs& pairs, double tolerance);

}  // namespace quor::vision
