/*
 * Measures how often, how exactly and how fast a marker is found in a single frame, and how often
 * one is reported that is not wanted. Each shot is computed from its number, with a known camera
 * pose to judge the answer by. `Searcher` runs the tracker under test, and a plain ORB matcher
 * gets the same unspoiled shots for comparison. Drawing the shots is kept out of the reported
 * time, which is processor time of the calling thread.
 */
#include <benchmark/benchmark.h>
#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>

#include "bench/vision/material.h"

namespace quor::bench {
namespace {

// Both the iteration count and the divisor of the percentages, so the two cannot drift apart.
constexpr int kFrames = 200;
// Shots go round markers 0 to 9, so a detection run needs at least 10 targets.
constexpr int kMarkersShown = 10;
constexpr double kFoundWithin = 5;  // pixels at the corners

enum class Hardship { None, Glare, HalfHidden, Curled };

struct Shot {
    int marker;
    CameraPose truth;
    CameraFrame frame;
};

// Tilts of 0 to 70 degrees and widths of 15 to 80 % of the frame, blurred and noisy, before clutter.
Shot ShotNumber(int n, int marker, Hardship hardship) {
    // The seed depends on the number alone, so shot n has the same view, blur and noise under each
    // hardship and with any number of targets. A draw added in the middle would change those after
    // it.
    cv::RNG random(0x9E3779B97F4A7C15 * (n + 1));
    studio::Viewpoint view{random.uniform(0.f, 70.f), random.uniform(0.f, 360.f), random.uniform(-30.f, 30.f),
                           random.uniform(0.15f, 0.8f)};
    // Wide markers get less room to move: at a width of 0.3 the offset reaches 100 by 70 pixels,
    // at 0.8 it is zero.
    view.offset = Vector2{random.uniform(-200.f, 200.f), random.uniform(-140.f, 140.f)} * (0.8f - view.width);
    const studio::Flaws flaws{.blur = random.uniform(0.4, 1.3),
                              .noise = random.uniform(2., 6.),
                              .gain = random.uniform(0.6, 1.1),
                              .glare = hardship == Hardship::Glare ? 300. : 0,
                              .hidden = hardship == Hardship::HalfHidden ? 0.5 : 0,
                              .curl = hardship == Hardship::Curled ? 0.02 : 0,
                              .seed = n};
    // Clutter seeds start near 1000, away from the low seeds of drawn markers.
    return {marker, view.Pose(),
            studio::Film(MarkerNumber(marker).picture, studio::Artwork(1000 + n), view.Pose(), flaws, n)};
}

// Searches each frame afresh, as a tracker does after it has lost a marker, but keeps its index.
class Searcher {
public:
    // One search before any timing, so what the tracker sets up for its targets is not counted.
    // Shot -1 is not used by the loops, which count from 0.
    explicit Searcher(int targets) : wanted(FirstModels(targets)) {
        Search(ShotNumber(-1, 0, Hardship::None).frame);
    }

    std::optional<ImageSighting> Search(const CameraFrame& frame) {
        // A frame with nothing wanted makes the tracker let go of its marker. The call is part of
        // the measured time.
        tracker->Track(frame, {});
        return tracker->Track(frame, wanted);
    }

private:
    ImageModels wanted;
    std::unique_ptr<ImageTracker> tracker = TheVision().CreateImageTracker();
};

void Detection(benchmark::State& state, Hardship hardship) {
    Searcher searcher(int(state.range(0)));
    double found = 0, wrong = 0, error = 0;
    for (int n = 0; auto _ : state) {
        const Shot shot = ShotNumber(n, n % kMarkersShown, hardship);
        ++n;
        std::optional<ImageSighting> seen;
        state.SetIterationTime(CpuSecondsOf([&] { seen = searcher.Search(shot.frame); }));
        if (!seen) continue;
        const Marker& marker = MarkerNumber(shot.marker);
        const double miss = studio::CornerError(marker.picture, shot.truth, seen->camera);
        // The right marker with too large an error counts as neither found nor wrong. Curled paper
        // may miss by 15 pixels, because the true pose describes a flat picture.
        if (seen->model != marker.model) {
            ++wrong;
        } else if (miss < kFoundWithin * (hardship == Hardship::Curled ? 3 : 1)) {
            ++found;
            error += miss;
        }
    }
    // The mean error covers found markers alone, and is not a number when there are none.
    state.counters = {{"found_%", 100 * found / kFrames},
                      {"wrong_identity", wrong},
                      {"corner_px", error / found},
                      {"prepare_s", MarkerNumber(0).secondsToPrepare}};
}

// Every frame shows clutter and a marker that is not among the targets.
void FalsePositives(benchmark::State& state) {
    const int targets = int(state.range(0));
    Searcher searcher(targets);
    double reported = 0;
    for (int n = 0; auto _ : state) {
        // With 10 targets, numbered 0 to 9, the frames show markers 10 to 13.
        const Shot shot = ShotNumber(n, targets + n % 4, Hardship::None);
        ++n;
        state.SetIterationTime(CpuSecondsOf([&] { reported += searcher.Search(shot.frame).has_value(); }));
    }
    state.counters["false_positives"] = reported;
}

// The reference: ORB with a ratio test and RANSAC, on the same frames, and told which marker is shown.
bool PlainOrbFinds(const Shot& shot, benchmark::State& state) {
    const cv::Mat& picture = MarkerNumber(shot.marker).picture;
    const cv::Mat frame = studio::ToGray(*shot.frame.picture);
    const auto orb = cv::ORB::create(1000);
    std::vector<cv::KeyPoint> onMarker, inFrame;
    cv::Mat ofMarker, ofFrame, homography;
    // The marker's features are computed outside the timed part, as the tracker's models are also
    // prepared beforehand.
    orb->detectAndCompute(picture, cv::noArray(), onMarker, ofMarker);
    state.SetIterationTime(CpuSecondsOf([&] {
        orb->detectAndCompute(frame, cv::noArray(), inFrame, ofFrame);
        std::vector<std::vector<cv::DMatch>> matches;
        // The frame asks and the marker answers, so queryIdx belongs to the frame and trainIdx to
        // the marker.
        cv::BFMatcher(cv::NORM_HAMMING).knnMatch(ofFrame, ofMarker, matches, 2);
        std::vector<cv::Point2f> from, to;
        for (const auto& pair : matches) {
            // Keeps a match that is clearly better than the runner-up: with a second distance of
            // 60, 48 passes and 49 does not.
            if (pair.size() < 2 || pair[0].distance > 0.8 * pair[1].distance) continue;
            from.push_back(onMarker[pair[0].trainIdx].pt);
            to.push_back(inFrame[pair[0].queryIdx].pt);
        }
        // With fewer than 8 matches the homography stays empty, which counts as not found.
        if (from.size() >= 8) homography = cv::findHomography(from, to, cv::RANSAC, 3);
    }));
    if (homography.empty()) return false;

    const float right = float(picture.cols) - 0.5f, bottom = float(picture.rows) - 0.5f;
    // Pixel centres have whole coordinates, so the outer edges lie half a pixel further out. The
    // corners must be in the order of `studio::Corners`, as they are compared by index.
    std::vector<cv::Point2f> corners{{-0.5f, -0.5f}, {right, -0.5f}, {right, bottom}, {-0.5f, bottom}};
    cv::perspectiveTransform(corners, corners, homography);
    double error = 0;
    for (int i = 0; i < 4; ++i)
        error += cv::norm(corners[i] - studio::Project(shot.truth, studio::Corners(picture)[i]));
    return error / 4 < kFoundWithin;
}

void PlainOrb(benchmark::State& state) {
    double found = 0;
    for (int n = 0; auto _ : state) {
        found += PlainOrbFinds(ShotNumber(n, n % kMarkersShown, Hardship::None), state);
        ++n;
    }
    state.counters["found_%"] = 100 * found / kFrames;
}

void Sweep(benchmark::internal::Benchmark* sweep) {
    // Manual time makes the benchmark use what SetIterationTime was given.
    sweep->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(PlainOrb)->Name("Vision/PlainOrb")->Apply(Sweep);
BENCHMARK_CAPTURE(Detection, , Hardship::None)->Name("Vision/Detection")->Arg(10)->Arg(100)->Apply(Sweep);
BENCHMARK_CAPTURE(Detection, , Hardship::Glare)->Name("Vision/Glare")->Arg(10)->Apply(Sweep);
BENCHMARK_CAPTURE(Detection, , Hardship::HalfHidden)->Name("Vision/HalfHidden")->Arg(10)->Apply(Sweep);
BENCHMARK_CAPTURE(Detection, , Hardship::Curled)->Name("Vision/Curled")->Arg(10)->Apply(Sweep);
BENCHMARK(FalsePositives)->Name("Vision/FalsePositives")->Arg(10)->Arg(100)->Apply(Sweep);

}  // namespace
}  // namespace quor::bench
