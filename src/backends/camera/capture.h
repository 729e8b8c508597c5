#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/core/bitmap.h"

namespace quor {

// Reads one source on a thread of its own: a webcam as fast as it delivers, a file as far as it is
// asked, looping. A failure is logged and ends the reading.
class Capture {
public:
    struct State {
        std::shared_ptr<const Bitmap> picture;
        double lastsUntil = 0;  // in seconds of playing time
        std::string problem;
    };

    explicit Capture(std::string source);

    // Lets a file play on by that many seconds. With `wait`, the answer is the frame at exactly that time.
    State Advance(double seconds, bool wait);
    std::string Problem() const;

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

}  // namespace quor
