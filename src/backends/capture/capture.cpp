/*
 * Reads a source on a thread of its own and hands the newest picture over through one state under
 * a mutex. Advance moves the playing time on and wakes the reader; Play waits for that time before
 * each frame, then publishes and wakes an Advance that waits in turn. Stream publishes as pictures
 * arrive and ignores the playing time. A stop request can end the reading by an exception, which
 * Run then swallows.
 */
#include "backends/capture/capture.h"

#include <algorithm>
#include <optional>

#include "backends/capture/frame_reader.h"
#include "platform/core/errors.h"
#include "platform/core/log.h"

namespace quor {
namespace {

// Keeps rounding from deciding which side of a frame's edge a fixed time step falls on.
constexpr double kHeadStart = 0.004;
// A file that decodes too slowly plays in slow motion instead of falling ever further behind.
constexpr double kMaxLag = 0.2;

}  // namespace

// The thread is the last member: it starts when all else is set up, and on destruction it is
// stopped and joined before the mutex and the state go.
Capture::Capture(std::string source)
    : source(std::move(source)),
      playingTime(kHeadStart),
      thread([this](std::stop_token stop) { Run(stop); }) {}

std::unique_ptr<FrameCapture> OpenCapture(const std::string& source) {
    return std::make_unique<Capture>(source);
}

Capture::State Capture::Advance(double seconds, bool wait) {
    std::unique_lock lock(mutex);
    playingTime += seconds;
    if (!wait) playingTime = std::min(playingTime, state.lastsUntil + kMaxLag);
    changed.notify_all();
    if (wait) changed.wait(lock, [&] { return state.lastsUntil > playingTime || !state.problem.empty(); });
    return state;
}

std::string Capture::Problem() const {
    const std::scoped_lock lock(mutex);
    return state.problem;
}

void Capture::Run(const std::stop_token& stop) {
    try {
        IsWebcam(source) ? Stream(stop) : Play(stop);
    } catch (const std::exception& error) {
        if (stop.stop_requested()) return;
        std::string problem = fmt::format("The camera '{}' cannot be used: {}", source, error.what());
        LogError("{}", problem);
        Publish({.problem = std::move(problem)});
    }
}

void Capture::Stream(const std::stop_token& stop) {
    FrameReader reader(source);
    double time = 0;
    while (reader.Next(stop))
        Publish({std::make_shared<Bitmap>(reader.Picture()), time += reader.SecondsPerFrame()});
    throw Error("it stopped delivering pictures");
}

void Capture::Play(const std::stop_token& stop) {
    State shown;
    double step = 0;
    // Each round decodes the file from its start while the time runs on. Skipped frames count too,
    // so exactly one frame means a still picture and ends the rounds.
    for (int frames = 0; frames != 1;) {
        FrameReader reader(source);
        step = reader.SecondsPerFrame();
        for (frames = 0; reader.Next(stop); ++frames) {
            const double now = AwaitTime(shown.lastsUntil, stop);
            shown.lastsUntil += step;
            // With frames of 0.04 s and a playing time of 0.13, those ending at 0.08 and 0.12 are
            // passed over and the one ending at 0.16 is shown. The first of a round is shown
            // regardless, so a slow reader still gives pictures.
            const bool skipped = shown.lastsUntil <= now && frames > 0;
            if (skipped) continue;
            shown.picture = std::make_shared<Bitmap>(reader.Picture());
            Publish(shown);
        }
        if (frames == 0) throw Error("it holds no picture");
    }
    // A still picture is not decoded again.
    while (!stop.stop_requested()) {
        shown.lastsUntil = AwaitTime(shown.lastsUntil, stop) + step;
        Publish(shown);
    }
}

double Capture::AwaitTime(double time, const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    changed.wait(lock, stop, [&] { return playingTime >= time; });
    return playingTime;
}

void Capture::Publish(State next) {
    const std::scoped_lock lock(mutex);
    state = std::move(next);
    changed.notify_all();
}

}  // namespace quor
