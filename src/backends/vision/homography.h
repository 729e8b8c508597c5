#pragma once

#include <optional>
#include <vector>

#include <opencv2/core.hpp>

namespace quor::vision {

// Pairs of a point on a plane and the pixel that shows it.
struct PointPairs {
    void Add(cv::Point2f onPlane, cv::Point2f pixel, double weight = 1) {
        plane.push_back(onPlane);
        pixels.push_back(pixel);
        weights.push_back(weight);
    }
    int Count() const { return int(plane.size()); }

    std::vector<cv::Point2f> plane;
    std::vector<cv::Point2f> pixels;
    std::vector<double> weights;
};

cv::Point2f Map(const cv::Matx33d& homography, cv::Point2f point);
// How the homography stretches and turns the surroundings of a point.
cv::Matx22d LocalAffine(const cv::Matx33d& homography, cv::Point2f point);

// The map from plane to pixels that most pairs agree with to within `tolerance` pixels. The other pairs
// are removed, and the rest weigh less the nearer they came to that. A handful of pairs says nothing
// reliable about perspective, so they get an affine map.
std::optional<cv::Matx33d> FitHomography(PointPairs& pairs, double tolerance);

}  // namespace quor::vision
