#pragma once

#include "platform/core/log.h"
#include "platform/device/vibrator.h"

namespace quor {

// A desktop has no motor, so the buzz is a line in the log.
class LoggingVibrator final : public Vibrator {
public:
    void Vibrate() override { LogInfo("The device vibrates"); }
};

}  // namespace quor
