#pragma once

namespace quor {

// Main thread only.
class Compass {
public:
    virtual ~Compass() = default;

    virtual void Enable() = 0;
    // Degrees clockwise from geographic north, in [0, 360); 0 until the compass is enabled.
    virtual float TrueHeading() const = 0;
};

}  // namespace quor
