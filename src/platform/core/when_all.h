#pragma once

#include <vector>

#include "platform/core/task.h"

namespace quor {

// Ends when all have ended, with the error of the first in the list that failed; later errors are logged.
Task<> WhenAll(std::vector<Task<>> tasks);

}  // namespace quor
