/*
 * Turns gray pictures into SIFT features placed in the caller's coordinates. A camera frame is
 * shrunk and searched once, while a marker is rendered from several slants and the best features
 * of each view are pooled. Both paths keep a matrix from the searched pixels back to the wanted
 * coordinates, which ToFeature applies to position and axes. Spots and descriptor rows are matched
 * by index, so they must grow together.
 */
#include "backends/vision/features.h"

#include <algorithm>

#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>

#include "backends/vision/gray_frame.h"
#include "backends/vision/homography.h"

namespace quor::vision {
namespace {

// A frame of 520,000 pixels has its sides scaled by sqrt(150,528 / 520,000), about 0.54.
constexpr double kSearchPixels = 640 * 480 * 0.7 * 0.7;
constexpr int kFrameFeatures = 1200;
// Half of the usual threshold, for dim rooms and pale prints.
constexpr double kMinContrast = 0.02;

// A ring of directions to look at a marker from.
struct Slant {
    double squeeze;  // 1 / cos(angle from the front)
    int directions;
    double side;  // of a square with as many pixels as the unsqueezed view
    std::size_t features;
};
// That makes 1 + 4 + 8 views and at most 700 + 800 + 1040 = 2540 features for a marker.
constexpr Slant kSlants[] = {{1, 1, 340, 700}, {1.6, 4, 230, 200}, {2.6, 8, 230, 130}};

// A limit of 0 keeps every feature. Descriptors are asked for as bytes, since DescriptorForest
// rejects other types.
cv::Ptr<cv::SIFT> Sift(int limit) {
    return cv::SIFT::create(limit, 3, kMinContrast, 10, 1.6, CV_8U);
}

Feature ToFeature(const cv::KeyPoint& point, const cv::Matx33d& fromPixels) {
    // OpenCV doubles the picture first, which shifts its key points by a quarter of a pixel.
    const cv::Point2f pixel = point.pt - cv::Point2f(0.25f, 0.25f);
    const double cos = point.size * std::cos(point.angle * CV_PI / 180);
    const double sin = point.size * std::sin(point.angle * CV_PI / 180);
    return {Map(fromPixels, pixel), LocalAffine(fromPixels, pixel) * cv::Matx22d(cos, -sin, sin, cos)};
}

struct View {
    cv::Mat image;
    cv::Mat mask;  // where the marker is
    cv::Matx33d fromSource;
};

View SlantedView(const cv::Mat& source, double squeeze, double degrees) {
    const cv::Point2f centre((source.cols - 1) / 2.f, (source.rows - 1) / 2.f);
    const cv::Size size = cv::RotatedRect(centre, source.size(), float(degrees)).boundingRect().size();
    cv::Matx23d turn = cv::getRotationMatrix2D(centre, degrees, 1);
    // Moves the picture's centre to that of the canvas, which is sized to hold the turned corners.
    turn(0, 2) += (size.width - 1) / 2.0 - centre.x;
    turn(1, 2) += (size.height - 1) / 2.0 - centre.y;

    View view;
    cv::warpAffine(source, view.image, turn, size, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::mean(source));
    cv::warpAffine(cv::Mat(source.size(), CV_8U, 255), view.mask, turn, size, cv::INTER_NEAREST);
    const cv::Size squeezed(std::max(1, cvRound(size.width / squeeze)), size.height);
    cv::resize(view.image, view.image, squeezed, 0, 0, cv::INTER_AREA);
    cv::resize(view.mask, view.mask, squeezed, 0, 0, cv::INTER_NEAREST);
    // Takes two pixels off the mask's rim, so that the edge against the filling yields no key
    // points there. Outside counts as 0, or the front view, whose mask fills its image, would not
    // be trimmed.
    cv::erode(view.mask, view.mask, cv::Mat(), {-1, -1}, 2, cv::BORDER_CONSTANT, 0);
    view.fromSource = Resizing(size, squeezed) * cv::Matx33d(turn(0, 0), turn(0, 1), turn(0, 2), turn(1, 0),
                                                             turn(1, 1), turn(1, 2), 0, 0, 1);
    return view;
}

// Large features are few, and the only ones left of a distant marker, so size counts beside strength.
void AddBest(Features& all, const View& view, const cv::Matx33d& fromView, std::size_t limit) {
    std::vector<cv::KeyPoint> points;
    cv::Mat descriptors;
    Sift(0)->detectAndCompute(view.image, view.mask, points, descriptors);
    // Sorting moves the points but not the descriptors, so each point remembers its row.
    for (std::size_t i = 0; i < points.size(); ++i) points[i].class_id = int(i);
    std::ranges::stable_sort(points, std::greater(), [](auto& point) { return point.response * point.size; });
    points.resize(std::min(points.size(), limit));
    for (const cv::KeyPoint& point : points) {
        all.spots.push_back(ToFeature(point, fromView));
        all.descriptors.push_back(descriptors.row(point.class_id));
    }
}

}  // namespace

Features FrameFeatures(const cv::Mat& gray) {
    const cv::Mat small = Scaled(gray, std::min(1.0, std::sqrt(kSearchPixels / double(gray.total()))));
    Features features;
    std::vector<cv::KeyPoint> points;
    Sift(kFrameFeatures)->detectAndCompute(small, cv::noArray(), points, features.descriptors);
    const cv::Matx33d toFrame = Resizing(small.size(), gray.size());
    for (const cv::KeyPoint& point : points) features.spots.push_back(ToFeature(point, toFrame));
    return features;
}

Features MarkerFeatures(const cv::Mat& gray, const cv::Matx33d& fromPixels) {
    Features features;
    for (const Slant& slant : kSlants) {
        const cv::Mat source = Scaled(gray, slant.side / std::sqrt(double(gray.total())));
        const cv::Matx33d fromSource = fromPixels * Resizing(source.size(), gray.size());
        for (int i = 0; i < slant.directions; ++i) {
            // Half a turn is enough: directions 180 degrees apart give the same view but for a
            // rotation, which SIFT allows for.
            const View view = SlantedView(source, slant.squeeze, 180.0 * i / slant.directions);
            // Read from the right: view pixels to the scaled source, then to the coordinates
            // wanted.
            AddBest(features, view, fromSource * view.fromSource.inv(), slant.features);
        }
    }
    return features;
}

}  // namespace quor::vision
