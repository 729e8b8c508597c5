#pragma once

#include <chrono>

#include "platform/device/real_clock.h"

namespace quor {

// The machine's monotonic clock, counted from when this was made.
class SteadyClock final : public RealClock {
public:
    double SinceStart() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

}  // namespace quor
