#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "backends/camera/frame_capture.h"

namespace quor {

// The camera's reading with FFmpeg.
class Capture final : public FrameCapture {
public:
    explicit Capture(std::string source);

    State Advance(double seconds, bool wait) override;
    std::string Problem() const override;

private:
    void Run(const std::stop_token& stop);
    void Stream(const std::stop_token& stop);
    void Play(const std::stop_token& stop);
    // Blocks until the playing time has reached `time`, and tells where it stands.
    double AwaitTime(double time, const std::stop_token& stop);
    void Publish(State next);

    const std::string source;
    mutable std::mutex mutex;
    std::condition_variable_any changed;
    State state;
    double playingTime;
    std::jthread thread;
};

// A CaptureOpener.
std::unique_ptr<FrameCapture> OpenCapture(const std::string& source);

}  // namespace quor
