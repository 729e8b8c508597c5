#pragma once

#include <cmath>

#include "platform/device/compass.h"

namespace quor {

// A compass that points where the options say.
class ConfiguredCompass final : public Compass {
public:
    explicit ConfiguredCompass(float degrees = 0) : heading(degrees - 360 * std::floor(degrees / 360)) {}

    void Enable() override { enabled = true; }
    float TrueHeading() const override { return enabled ? heading : 0; }

private:
    float heading;
    bool enabled = false;
};

}  // namespace quor
