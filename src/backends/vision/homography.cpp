#include "backends/vision/homography.h"

#include <opencv2/calib3d.hpp>

namespace quor::vision {
namespace {

constexpr int kPairsForPerspective = 9;
constexpr int kTrials = 200;

}  // namespace

cv::Point2f Map(const cv::Matx33d& homography, cv::Point2f point) {
    const cv::Vec3d mapped = homography * cv::Vec3d(point.x, point.y, 1);
    return {float(mapped[0] / mapped[2]), float(mapped[1] / mapped[2])};
}

cv::Matx22d LocalAffine(const cv::Matx33d& h, cv::Point2f point) {
    const cv::Vec3d mapped = h * cv::Vec3d(point.x, point.y, 1);
    const double x = mapped[0] / mapped[2];
    const double y = mapped[1] / mapped[2];
    return cv::Matx22d(h(0, 0) - x * h(2, 0), h(0, 1) - x * h(2, 1), h(1, 0) - y * h(2, 0),
                       h(1, 1) - y * h(2, 1)) *
           (1 / mapped[2]);
}

std::optional<cv::Matx33d> FitHomography(PointPairs& pairs, double tolerance) {
    if (pairs.Count() < 3) return std::nullopt;
    std::vector<std::uint8_t> agrees;
    cv::Mat fitted;
    if (pairs.Count() >= kPairsForPerspective) {
        fitted = cv::findHomography(pairs.plane, pairs.pixels, cv::RANSAC, tolerance, agrees, kTrials);
    } else {
        fitted = cv::estimateAffine2D(pairs.plane, pairs.pixels, agrees, cv::RANSAC, tolerance, kTrials);
        if (!fitted.empty()) fitted.push_back(cv::Mat(cv::Matx13d(0, 0, 1)));
    }
    if (fitted.empty() || !cv::checkRange(fitted)) return std::nullopt;

    // RANSAC judged the pairs by its rough model; the polished one judges better.
    const cv::Matx33d homography = fitted;
    PointPairs kept;
    for (int i = 0; i < pairs.Count(); ++i) {
        if (cv::norm(Map(homography, pairs.plane[i]) - pairs.pixels[i]) > tolerance) continue;
        kept.Add(pairs.plane[i], pairs.pixels[i]);
    }
    pairs = std::move(kept);
    return homography;
}

}  // namespace quor::vision
