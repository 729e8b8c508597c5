#include "backends/vision/flow_ground_tracker.h"

#include <opencv2/imgproc.hpp>

namespace quor::vision {
namespace {

constexpr double kUsualTilt = 40;  // degrees: how people hold a phone to look at the floor
constexpr double kSettlingSeconds = 3;
constexpr int kSpots = 150;
constexpr int kMinSpots = 15;
constexpr int kSpacing = 9;  // pixels of the half-size frame

}  // namespace

std::optional<CameraPose> FlowGroundTracker::Track(const CameraFrame& frame) {
    const GrayFrame gray(frame);
    if (gray.TooSmall()) return std::nullopt;
    const double tilt = frame.optics.tilt.value_or(kUsualTilt) * CV_PI / 180;
    if (!view) view.emplace(tilt, frame.optics.height);
    view->intrinsics = gray.Intrinsics();

    const bool held = Move(gray);
    if (held) {
        view->Settle(tilt, frame.optics.height,
                     std::clamp((frame.time - lastTime) / kSettlingSeconds, 0.0, 1.0));
    } else {
        spots.clear();
    }
    if (spots.size() * 5 <= spotsAfterAdding * 4 || spots.size() < 2 * kMinSpots) AddSpots(gray);
    lastImage = gray.full;
    lastTime = frame.time;
    return held ? std::optional(view->Pose()) : std::nullopt;
}

bool FlowGroundTracker::Move(const GrayFrame& frame) {
    const std::vector<cv::Point2f> moved = FollowPoints(lastImage, frame.full, spots, 5);
    const cv::Rect2f inside(8, 8, float(frame.full.cols - 16), float(frame.full.rows - 16));
    PointPairs pairs;
    for (std::size_t i = 0; i < moved.size(); ++i) {
        const auto onGround = view->ToGround(spots[i]);
        if (onGround && inside.contains(moved[i])) pairs.Add(*onGround, moved[i]);
    }
    // What does not move as one plane with the rest is furniture, a foot or a slip of the flow.
    const int followed = pairs.Count();
    if (!FitHomography(pairs, 1) || pairs.Count() < std::max(kMinSpots, followed / 4)) return false;
    if (!view->Fit(pairs)) return false;
    spots = std::move(pairs.pixels);
    return true;
}

void FlowGroundTracker::AddSpots(const GrayFrame& frame) {
    cv::Mat free(frame.half.size(), CV_8U, 255);
    for (int y = 0; y < free.rows && !view->ToGround(cv::Point(free.cols, 2 * y)); ++y) free.row(y) = 0;
    for (const cv::Point2f spot : spots) cv::circle(free, spot / 2, kSpacing, 0, cv::FILLED);

    std::vector<cv::Point2f> found;
    std::vector<float> strength;
    const int missing = kSpots - int(spots.size());
    if (missing > 0) cv::goodFeaturesToTrack(frame.half, found, missing, 0.005, kSpacing, free, strength, 5);
    for (std::size_t i = 0; i < found.size(); ++i) {
        // The best corners of a blank floor are the camera's noise.
        if (strength[i] > 2e-5f) spots.push_back(found[i] * 2);
    }
    spotsAfterAdding = spots.size();
}

}  // namespace quor::vision
