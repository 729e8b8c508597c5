/*
 * Turns a picture into what recognition and tracking need: a pyramid of grey images with
 * well-spread corners, and features taken from the largest of them. MakeLevel records how marker
 * coordinates map to each image's pixels and stores the corners in marker coordinates, so they
 * mean the same at every size. The constructor throws for pictures that are too small, too narrow
 * or too plain.
 */
#include "backends/vision/marker_model.h"

#include <algorithm>

#include <opencv2/imgproc.hpp>

#include "backends/vision/gray_frame.h"
#include "backends/vision/homography.h"
#include "platform/core/errors.h"

namespace quor::vision {
namespace {

constexpr double kLargestSide = 600;  // of a square with as many pixels as the largest level
constexpr int kLevels = 9;
constexpr double kMaxElongation = 12;
constexpr int kCorners = 300;
constexpr std::size_t kMinCorners = 16;
constexpr std::size_t kMinFeatures = 120;

// `corners` come strongest first. Each pick is the one farthest from all earlier picks, strength counting
// too.
std::vector<cv::Point2f> SpreadOut(const std::vector<cv::Point2f>& corners) {
    std::vector<cv::Point2f> picked;
    std::vector<double> claim(corners.size(), 1e9);
    while (picked.size() < corners.size()) {
        // At first all claims are equal, so the first and strongest corner is taken. A picked
        // corner's claim then drops to 0.
        picked.push_back(corners[std::ranges::max_element(claim) - claim.begin()]);
        for (std::size_t i = 0; i < corners.size(); ++i) {
            // Falls from 1 to just above 0.4, so the weakest corner must lie about 2.5 times as
            // far away to win.
            const double strength = 1 - 0.6 * double(i) / double(corners.size());
            claim[i] = std::min(claim[i], cv::norm(corners[i] - picked.back()) * strength);
        }
    }
    return picked;
}

MarkerModel::Level MakeLevel(cv::Mat image, float height) {
    // Pixel centres lie at whole coordinates, so the marker's left edge, x = -0.5, falls on pixel
    // -0.5.
    const cv::Matx33d toPixels(image.cols, 0, (image.cols - 1) / 2.0, 0, image.rows / double(height),
                               (image.rows - 1) / 2.0, 0, 0, 1);
    std::vector<cv::Point2f> corners;
    // For 600 by 600 pixels this is 0.6 * sqrt(1200), about 21 pixels; small levels stop at 3.
    const double spacing = std::max(3.0, 0.6 * std::sqrt(double(image.total()) / kCorners));
    cv::goodFeaturesToTrack(image, corners, kCorners, 0.01, spacing, cv::noArray(), 5);
    // Needs the corners strongest first, as goodFeaturesToTrack gives them.
    corners = SpreadOut(corners);
    const cv::Matx33d fromPixels = toPixels.inv();
    for (cv::Point2f& corner : corners) corner = Map(fromPixels, corner);
    return {std::move(image), toPixels, std::move(corners)};
}

}  // namespace

MarkerModel::MarkerModel(const Bitmap& picture) {
    const auto [shorter, longer] = std::minmax(picture.width, picture.height);
    // Also keeps a zero width from the division below.
    if (shorter < 32 || longer > kMaxElongation * shorter)
        throw Error("the picture is too small or too narrow");
    height = float(picture.height) / float(picture.width);

    const cv::Mat gray = PrintedGray(picture);
    // Only ever shrinks: 1200 by 1200 pixels are halved, 500 by 500 stay.
    const cv::Mat largest = Scaled(gray, std::min(1.0, kLargestSide / std::sqrt(double(gray.total()))));
    for (int i = 0; i < kLevels; ++i)
        levels.push_back(MakeLevel(Scaled(largest, std::pow(2, -i / 2.0)), height));
    // levels[0] has factor 1 and thus the size of `largest`, so its inverse takes feature
    // positions to marker coordinates.
    features = MarkerFeatures(largest, levels[0].toPixels.inv());
    if (features.spots.size() < kMinFeatures || LevelFor(240).corners.size() < kMinCorners) {
        throw Error("the picture has too little detail to be recognised");
    }
}

// With levels about 600, 424, 300 and 212 wide, a width of 240 passes over all those above 286 and
// gets 212. Widths beyond either end get the first or last level.
const MarkerModel::Level& MarkerModel::LevelFor(double width) const {
    // Levels are a factor of 1.41 apart, so the midpoint lies at 1.19.
    std::size_t index = 0;
    while (index + 1 < levels.size() && levels[index].image.cols > 1.19 * width) ++index;
    return levels[index];
}

}  // namespace quor::vision
