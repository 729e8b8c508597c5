#pragma once

namespace quor {

// Main thread only.
class Vibrator {
public:
    virtual ~Vibrator() = default;
    // One short buzz.
    virtual void Vibrate() = 0;
};

}  // namespace quor
