/*
 * Prepares gray pictures for tracking and relates pixels between them. GrayFrame caps the
 * picture's size first and takes the half-size copy and the focal length from the result, so both
 * fit the capped picture. Scaled and Resizing go together: one resizes a picture, the other gives
 * the matching map of pixel coordinates.
 */
#include "backends/vision/gray_frame.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>

namespace quor::vision {
namespace {

constexpr double kMaxPixels = 520'000;

cv::Mat GrayOf(const Bitmap& picture) {
    // Wraps the bitmap's memory without a copy; it is only read here, and the result has its own.
    const cv::Mat rgba(picture.height, picture.width, CV_8UC4,
                       const_cast<std::uint8_t*>(picture.pixels.data()));
    cv::Mat gray;
    cv::cvtColor(rgba, gray, cv::COLOR_RGBA2GRAY);
    return gray;
}

}  // namespace

GrayFrame::GrayFrame(const CameraFrame& frame) : full(GrayOf(*frame.picture)) {
    if (full.total() > kMaxPixels) full = Scaled(full, std::sqrt(kMaxPixels / double(full.total())));
    cv::pyrDown(full, half);
    // Dividing by 360 halves the angle as well: 640 columns at 60 degrees give about 554 pixels.
    focalLength = full.cols / (2 * std::tan(frame.optics.fieldOfView * CV_PI / 360));
}

cv::Matx33d GrayFrame::Intrinsics() const {
    return {focalLength, 0, (full.cols - 1) / 2.0, 0, focalLength, (full.rows - 1) / 2.0, 0, 0, 1};
}

cv::Mat PrintedGray(const Bitmap& picture) {
    cv::Mat gray = GrayOf(picture);
    for (std::size_t i = 0; i < gray.total(); ++i) {
        // Lays the picture on white by its alpha: gray 55 at alpha 51 becomes 255 - 200 * 51 / 255
        // = 215.
        gray.data[i] = std::uint8_t(255 - (255 - gray.data[i]) * picture.pixels[i * 4 + 3] / 255);
    }
    return gray;
}

cv::Mat Scaled(const cv::Mat& image, double factor) {
    const cv::Size size(std::max(1, cvRound(image.cols * factor)), std::max(1, cvRound(image.rows * factor)));
    cv::Mat scaled;
    cv::resize(image, scaled, size, 0, 0, factor < 1 ? cv::INTER_AREA : cv::INTER_LINEAR);
    return scaled;
}

// Pixel centres lie at whole numbers, hence the offset: halving takes 0.5, midway between the
// first two, to 0.5 * 0.5 - 0.25 = 0.
cv::Matx33d Resizing(cv::Size from, cv::Size to) {
    const double x = double(to.width) / from.width;
    const double y = double(to.height) / from.height;
    return {x, 0, (x - 1) / 2, 0, y, (y - 1) / 2, 0, 0, 1};
}

// Lost points are dropped from `from` too, so both lists stay paired by index. A change of picture
// size drops them all, since the flow needs equal sizes.
std::vector<cv::Point2f> FollowPoints(const cv::Mat& before, const cv::Mat& after,
                                      std::vector<cv::Point2f>& from, int levels) {
    if (from.empty() || before.size() != after.size()) {
        from.clear();
        return {};
    }
    std::vector<cv::Point2f> to;
    std::vector<std::uint8_t> found;
    cv::calcOpticalFlowPyrLK(before, after, from, to, found, cv::noArray(), {16, 16}, levels - 1,
                             {cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 15, 0.02});
    std::size_t kept = 0;
    for (std::size_t i = 0; i < from.size(); ++i) {
        if (!found[i]) continue;
        from[kept] = from[i];
        to[kept++] = to[i];
    }
    from.resize(kept);
    to.resize(kept);
    return to;
}

}  // namespace quor::vision
