/*
 * Checks a tracker that finds the camera's pose from pictures of a textured floor. Each test films
 * a synthetic floor from a known pose, passes the frames in order of time to one tracker and
 * compares its answer with the truth. The tracker works from earlier frames, so the very first one
 * yields no pose.
 */
#include <gtest/gtest.h>

#include "backends/vision/opencv_vision.h"
#include "bench/vision/studio/studio.h"

namespace quor {
namespace {

using namespace studio;

const CameraOptics kOptics{.tilt = 45};

CameraFrame FilmFloor(const cv::Mat& floor, const CameraPose& camera, int n) {
    CameraFrame frame = Film(floor, floor.row(0), camera, {.seed = n}, n / 30.0, 10);
    frame.optics = kOptics;
    return frame;
}

TEST(GroundTracker, AnAnchorHoldsStillWhileAWobblingCameraWalksAndAFootPasses) {
    const cv::Mat floor = Artwork(3, {2000, 2000});
    const cv::Mat foot = Artwork(4, {140, 200});
    const auto tracker = OpenCvVision().CreateGroundTracker();
    for (int n = 0; n < 90; ++n) {
        const CameraPose truth = Walk(n / 30.0, kOptics, 2);
        CameraFrame frame = FilmFloor(floor, truth, n);
        cv::Mat picture = ToGray(*frame.picture);
        // The foot moves 5 pixels a frame and its left edge reaches 445 in the last one; the
        // rectangle must stay inside the picture or OpenCV throws.
        foot.copyTo(picture(cv::Rect({5 * n, 250}, foot.size())));
        frame.picture = std::make_shared<Bitmap>(ToBitmap(picture));

        const auto tracked = tracker->Track(frame);
        ASSERT_EQ(tracked.has_value(), n > 0) << n;
        // The path is 2 m long.
        if (tracked) EXPECT_LT(AnchorSlip({0, 0, 1.8}, truth, *tracked), 0.04) << n;
    }
}

TEST(GroundTracker, HasNoPoseOnABlankFloorAndRecovers) {
    const cv::Mat blank(500, 500, CV_8U, 140);
    const cv::Mat floor = Artwork(3, {2000, 2000});
    const auto tracker = OpenCvVision().CreateGroundTracker();
    const CameraPose camera = Walk(0, kOptics, 0);
    for (int n = 0; n < 5; ++n) EXPECT_FALSE(tracker->Track(FilmFloor(blank, camera, n)));
    // The first floor frame after the blank ones may give nothing, so its result is ignored; the
    // next must give a pose, or value() throws.
    tracker->Track(FilmFloor(floor, camera, 5));
    EXPECT_LT(glm::distance(tracker->Track(FilmFloor(floor, camera, 6)).value().position, camera.position),
              0.01);
}

}  // namespace
}  // namespace quor
