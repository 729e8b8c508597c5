#pragma once

#include <memory>

#include "behaviour/trigger_sockets.h"

namespace quor::behaviour {

// Whatever keeps the modules of a graph in memory.
using GraphOwner = std::shared_ptr<const void>;

// Starts the input triggers of `trigger` in order, each running up to its first wait, and ends when all
// that they set off has ended. It fails with the error of the first of them that failed; an error
// further down is logged there.
Task<> Invoke(const OutTrigger& trigger, GraphOwner graph);

// The same for a caller that does not wait. The error is logged.
void InvokeAndForget(const OutTrigger& trigger, GraphOwner graph);

}  // namespace quor::behaviour
