/*
 * Checks recognition of printed pictures and the camera pose recovered from them. The fixture
 * prepares marker pictures into models, films a marker in front of clutter from a known viewpoint
 * and compares the tracker's sighting with that viewpoint. Search uses a new tracker for each
 * frame, while tests of behaviour over time hold one tracker and feed it rising times.
 */
#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include "backends/image/png_jpeg_codec.h"
#include "backends/vision/opencv_vision.h"
#include "bench/vision/studio/studio.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"

namespace quor {
namespace {

using namespace studio;

// Gives the angle of the turn between a and b. A quaternion and its negative are the same
// rotation, hence abs; min keeps a dot product rounded above 1 from making acos return NaN. A dot
// product of 0.5 gives 60 degrees, doubled to 120.
double DegreesBetween(Quaternion a, Quaternion b) {
    return glm::degrees(2 * std::acos(std::min(1.f, std::abs(glm::dot(a, b)))));
}

class ImageTrackerTest : public testing::Test {
protected:
    static cv::Mat DemoMarker(const std::string& name) {
        // The path is relative, so the tests must run in the directory that holds demo; value()
        // throws if the file could not be read.
        return ToGray(PngJpegCodec().Decode(ReadFile("demo/files/marker-" + name + ".jpg").value()));
    }
    auto Prepare(const cv::Mat& picture) const { return vision.Prepare(ToBitmap(picture)); }
    std::optional<ImageSighting> Search(const cv::Mat& shown, const ImageModels& wanted,
                                        const Viewpoint& view = {30}, const Flaws& flaws = {}) const {
        return vision.CreateImageTracker()->Track(Film(shown, clutter, view.Pose(), flaws), wanted);
    }

    OpenCvVision vision;
    const cv::Mat harbour = DemoMarker("harbour");
    const cv::Mat clutter = Artwork(1);
};

TEST_F(ImageTrackerTest, FindsTheRightMarkerAndItsPoseInHardViews) {
    const ImageModels wanted{Prepare(DemoMarker("orbit")), Prepare(harbour)};
    const struct {
        const char* name;
        Viewpoint view;
        Flaws flaws;
    } cases[] = {{"plain", {30, 0, 0, 0.5}},
                 {"upside down", {40, 180, 20, 0.4}},
                 {"steep", {68, 75, 0, 0.5}},
                 {"far", {35, 200, 0, 0.16, {150, -90}}},
                 {"closer than the frame is wide", {20, 10, 0, 2}},
                 {"half out of the frame", {30, 0, 0, 0.5, {300, 0}}},
                 {"half hidden", {30, 40, 0, 0.5}, {.hidden = 0.5}},
                 {"glare", {30, 40, 0, 0.5}, {.glare = 300}},
                 {"dim and blurred", {30, 40, 0, 0.5}, {.blur = 2, .noise = 4, .gain = 0.3}}};
    for (const auto& [name, view, flaws] : cases) {
        SCOPED_TRACE(name);
        const auto seen = Search(harbour, wanted, view, flaws);
        ASSERT_TRUE(seen);
        EXPECT_EQ(seen->model, wanted[1]);
        EXPECT_LT(CornerError(harbour, view.Pose(), seen->camera), 1);
        EXPECT_LT(DegreesBetween(view.Pose().rotation, seen->camera.rotation), 2);
    }
}

TEST_F(ImageTrackerTest, IsNotFooledByStrangersMirrorsOrSharedArtwork) {
    cv::Mat sibling = DemoMarker("garden"), mirrored;
    const cv::Rect logo(0, 0, 600, 250);
    harbour(logo).copyTo(sibling(logo));
    cv::flip(harbour, mirrored, 1);
    const ImageModels wanted{Prepare(harbour), Prepare(sibling)};

    EXPECT_FALSE(Search(DemoMarker("old-town"), wanted));
    EXPECT_FALSE(Search(mirrored, wanted));
    // With only the harbour wanted, the shared logo must not be enough to report it.
    EXPECT_FALSE(Search(sibling, {wanted[0]}));
    EXPECT_EQ(Search(sibling, wanted).value().model, wanted[1]);

    // One is swapped for the other in the same place.
    const cv::Rect half(0, 0, 600, 900);
    harbour(half).copyTo(sibling(half));
    // The sibling has changed since wanted[1] was prepared, so it needs a new model.
    const ImageModels series{wanted[0], Prepare(sibling)};
    const auto tracker = vision.CreateImageTracker();
    const auto seen = [&](const cv::Mat& shown, double time) {
        return tracker->Track(Film(shown, clutter, Viewpoint{30}.Pose(), {}, time), series).value().model;
    };
    EXPECT_EQ(seen(harbour, 0), series[0]);
    // Just after the swap either model may be named, but value() still demands a sighting; by 0.5
    // it must be the sibling.
    seen(sibling, 0.1);
    EXPECT_EQ(seen(sibling, 0.5), series[1]);
}

TEST_F(ImageTrackerTest, OfTwoEqualPicturesTheEarlierIsReported) {
    const ImageModels twins{Prepare(harbour), Prepare(harbour)};
    const auto tracker = vision.CreateImageTracker();
    const CameraFrame frame = Film(harbour, clutter, Viewpoint{30}.Pose(), {});
    EXPECT_EQ(tracker->Track(frame, twins).value().model, twins[0]);
    EXPECT_FALSE(tracker->Track(frame, {}));
    // Reversing the list reverses the answer, so the order of the list decides and not which model
    // was prepared or seen first.
    EXPECT_EQ(tracker->Track(frame, {twins[1], twins[0]}).value().model, twins[1]);
}

TEST_F(ImageTrackerTest, ASmallNearlyFrontalMarkerNeitherFlipsNorTrembles) {
    const ImageModels wanted{Prepare(harbour)};
    const auto tracker = vision.CreateImageTracker();
    std::optional<ImageSighting> before;
    for (int n = 0; n < 60; ++n) {
        // The viewpoint's second value grows by 6 a frame up to 240 at frame 40 and then stands
        // still.
        const CameraPose truth = Viewpoint{16, 6.f * float(std::min(n, 40)), 0, 0.17}.Pose();
        const auto seen =
            tracker->Track(Film(harbour, clutter, truth, {.noise = 6, .seed = n}, n / 30.0), wanted);
        ASSERT_TRUE(seen) << n;
        EXPECT_LT(DegreesBetween(truth.rotation, seen->camera.rotation), 5) << n;
        EXPECT_LT(CornerError(harbour, truth, seen->camera), 0.5) << n;
        // From frame 43 on, both compared frames come from the still camera, so any movement is in
        // the estimate alone; frames 40 to 42 give it time to settle.
        if (n > 42) EXPECT_LT(CornerError(harbour, before->camera, seen->camera), 0.1) << n;
        before = seen;
    }
    // The last marker frame was at 59/30 s, so the marker must be given up within a single frame.
    EXPECT_FALSE(tracker->Track(Film(clutter, clutter, Viewpoint{}.Pose(), {}, 2), wanted));
}

TEST_F(ImageTrackerTest, RefusesUselessPicturesAndSurvivesUselessFrames) {
    cv::Mat halves(400, 400, CV_8U, 30);
    halves.colRange(0, 200) = 220;
    for (const cv::Mat& picture :
         {cv::Mat(300, 400, CV_8U, 128), halves, Artwork(2, {20, 20}), Artwork(2, {4000, 40})}) {
        EXPECT_THROW(Prepare(picture), Error);
    }
    EXPECT_THROW(vision.Prepare({}), Error);

    const ImageModels wanted{Prepare(harbour)};
    const auto tracker = vision.CreateImageTracker();
    double time = 0;
    for (const cv::Size size : {cv::Size(1, 1), cv::Size(1280, 2), cv::Size(50, 50), cv::Size(720, 1280)}) {
        // A good frame goes before each useless one, so every round after the first also shows
        // that the tracker recovers.
        EXPECT_TRUE(tracker->Track(Film(harbour, clutter, Viewpoint{}.Pose(), {}, ++time), wanted));
        EXPECT_FALSE(tracker->Track({std::make_shared<Bitmap>(size.width, size.height), ++time}, wanted));
    }
}

}  // namespace
}  // namespace quor
