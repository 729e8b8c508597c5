#pragma once

#include <array>
#include <optional>

#include "backends/vision/marker_model.h"

namespace quor::vision {

// A small square of pixels: how the surroundings of one spot of a marker should look in a frame.
// It is compared by normalised correlation, so brightness and contrast do not matter.
class Patch {
public:
    static constexpr int kRadius = 5;
    static constexpr int kSide = 2 * kRadius + 1;
    static constexpr int kMaxReach = 7;

    // `toPixels` is the local affine map of the marker into the frame. Nothing when the patch would
    // reach over the marker's edge, or holds nothing that fixes it in both directions.
    static std::optional<Patch> Warp(const MarkerModel& marker, cv::Point2f spot,
                                     const cv::Matx22d& toPixels);

    // Whether a search around that pixel stays within the image.
    static bool Fits(const cv::Mat& image, cv::Point2f around, int reach);
    // Where the patch is, to a fraction of a pixel, at most `reach` pixels from `around`.
    std::optional<cv::Point2f> Find(const cv::Mat& image, cv::Point2f around, int reach) const;

private:
    using Pixels = std::array<float, kSide * kSide>;

    Patch() = default;
    cv::Point BestWholePixel(const cv::Mat& image, cv::Point centre, int reach, float& score) const;
    std::optional<cv::Point2f> Polish(const cv::Mat& image, cv::Point start) const;

    Pixels values;  // with mean 0 and length 1
    Pixels slopeX;
    Pixels slopeY;
    cv::Matx22f inverseHessian;
};

}  // namespace quor::vision
