/*
 * Measures tracking over a run of frames: of a marker seen by a moving or still camera, and of the
 * ground during a walk. Each iteration films one frame at a known pose, times the tracker on it
 * and adds up the error. Trackers keep their state between iterations, so the frames must come in
 * order. The totals become counters after the loop.
 */
#include <benchmark/benchmark.h>

#include "bench/vision/material.h"

namespace quor::bench {
namespace {

// Five takes of 60 frames for a marker, or ten seconds of walking.
constexpr int kFrames = 300;
constexpr double kFrameRate = 30;

struct Take {
    double pace;             // 0 holds the camera still
    bool misjudged = false;  // with curled paper, and a field of view that is 12 degrees off
    bool rough = false;      // with motion blur, glare and half the marker covered
};

studio::Viewpoint HandHeld(float t) {
    return {35 + 28 * std::sin(0.9f * t), 40 * t, 15 * std::sin(1.3f * t), 0.45f + 0.22f * std::sin(0.7f * t),
            Vector2(70 * std::sin(1.7f * t), 40 * std::sin(2.3f * t))};
}

// A new marker every 60 frames; the frames in which it is searched for are not counted.
void Following(benchmark::State& state, Take take) {
    const cv::Mat clutter = studio::Artwork(1000);
    const auto tracker = TheVision().CreateImageTracker();
    const ImageModels wanted = FirstModels(10);
    double followed = 0, error = 0, jitter = 0, leaning = 0;
    std::optional<ImageSighting> last;
    for (int n = 0; auto _ : state) {
        // Each take starts two seconds after the last on the path below. At pace 1 frame 90 is at
        // 2 + 30 / 30 = 3 s, at pace 0 it stays at 2 s, and at pace 3 it is at 5 s.
        const Marker& marker = MarkerNumber(n / 60);
        // NOLINTNEXTLINE(bugprone-integer-division): two seconds for each whole take of 60 frames
        const CameraPose truth = HandHeld(float(n / 60 * 2 + take.pace * (n % 60) / kFrameRate)).Pose();
        const auto film = [&](studio::Flaws flaws) {
            if (take.misjudged) flaws.curl = 0.02;
            CameraFrame frame = studio::Film(marker.picture, clutter, truth, flaws, n / kFrameRate);
            // Changed after filming, so the picture is drawn with the true field of view and the
            // tracker is told another.
            if (take.misjudged) frame.optics.fieldOfView += 12;
            return frame;
        };
        // A call with nothing wanted drops the old marker, and an unspoiled frame then shows the
        // new one. Neither is timed.
        if (n % 60 == 0) {
            tracker->Track(film({}), {});
            last = tracker->Track(film({}), wanted);
        }
        // Rough takes have glare and a covered half in turn. Their seed changes every 20 frames,
        // so the cover and the bright spot stay in place in between.
        const CameraFrame frame = film({.smear = take.rough ? n % 16 : 0,
                                        .glare = take.rough && n / 60 % 2 == 0 ? 300. : 0,
                                        .hidden = take.rough && n / 60 % 2 == 1 ? 0.5 : 0,
                                        .seed = take.rough ? n / 20 : n});
        ++n;
        std::optional<ImageSighting> seen;
        state.SetIterationTime(CpuSecondsOf([&] { seen = tracker->Track(frame, wanted); }));
        if (!seen) continue;
        ++followed;
        error += studio::CornerError(marker.picture, truth, seen->camera);
        // The dot product of two rotations is the cosine of half the angle between them, so 10
        // degrees is tested as cos 5. The sign is dropped because q and -q are the same rotation.
        leaning +=
            std::abs(glm::dot(truth.rotation, seen->camera.rotation)) < std::cos(glm::radians(10.f) / 2);
        // Compares with the previous sighting and not the truth, so it is reported for a still
        // camera alone.
        if (last) jitter += studio::CornerError(marker.picture, last->camera, seen->camera);
        last = seen;
    }
    state.counters = {{"followed_%", 100 * followed / kFrames}, {"off_by_10_degrees", leaning}};
    if (!take.misjudged) state.counters["corner_px"] = error / followed;
    if (take.pace == 0) state.counters["jitter_px"] = jitter / followed;
}

// Someone walks in a ring of about 6.5 m, with an anchor on the floor ahead. The argument is the wobble.
void Ground(benchmark::State& state) {
    const CameraOptics optics{.tilt = 45};
    // Filmed 12 m wide below, so a pixel covers about 4 mm.
    const cv::Mat floor = studio::Artwork(2000, {2800, 2800});
    const auto tracker = TheVision().CreateGroundTracker();
    const Vector3 anchor(0, 0, 2.4);
    double path = 0, worst = 0, followed = 0;
    Vector3 before(0, optics.height, 0);
    for (int n = 0; auto _ : state) {
        const CameraPose truth = studio::Walk(n / kFrameRate, optics, float(state.range(0)));
        CameraFrame frame = studio::Film(floor, floor.row(0), truth, {.seed = n}, n / kFrameRate, 12);
        frame.optics = optics;
        ++n;
        std::optional<CameraPose> tracked;
        state.SetIterationTime(CpuSecondsOf([&] { tracked = tracker->Track(frame); }));
        // Added before the check for a lost frame, so the path covers the whole walk.
        path += glm::distance(std::exchange(before, truth.position), truth.position);
        if (!tracked) continue;
        ++followed;
        worst = std::max(worst, studio::AnchorSlip(anchor, truth, *tracked));
    }
    // Drift is the worst slip against the path: 6.5 cm over 6.5 m is 1 %.
    state.counters = {
        {"followed_%", 100 * followed / kFrames}, {"drift_%", 100 * worst / path}, {"path_m", path}};
}

void Clip(benchmark::internal::Benchmark* clip) {
    clip->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(Following, , Take{1})->Name("Vision/Following")->Apply(Clip);
BENCHMARK_CAPTURE(Following, , Take{0})->Name("Vision/FollowingStill")->Apply(Clip);
BENCHMARK_CAPTURE(Following, , Take{.pace = 3, .rough = true})->Name("Vision/FollowingRough")->Apply(Clip);
BENCHMARK_CAPTURE(Following, , Take{0, true})->Name("Vision/FollowingStillMisjudged")->Apply(Clip);
BENCHMARK(Ground)->Name("Vision/Ground")->Arg(0)->Arg(4)->Apply(Clip);

}  // namespace
}  // namespace quor::bench
