#pragma once

#include <functional>

#include "platform/core/task.h"

namespace quor {

// Calls `apply` now and in every frame with a share that eases up to 1, within 1 / `speed` seconds.
// Ends a frame after that.
Task<> EaseInOut(float speed, std::function<void(float)> apply);

}  // namespace quor
