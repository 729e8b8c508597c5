#pragma once

namespace quor {

// Real time, which goes on while the app is paused and after a stall, when game time does not.
// Main thread only.
class RealClock {
public:
    virtual ~RealClock() = default;

    // Seconds since the app started.
    virtual double SinceStart() const = 0;
};

}  // namespace quor
