#include "behaviour/run_limits.h"

#include "behaviour/graph_log.h"
#include "platform/core/errors.h"

namespace quor::behaviour {

bool RunLimits::AdmitBeyondLimit(std::uint64_t lastRun) {
    if (!overrun) {
        overrun = true;
        spent = 0;
        ReportRuntimeException("A trigger chain loops without a wait and was stopped");
    }
    return lastRun != run && !StackIsLow();
}

void RunLimits::ThrowPullLimit() {
    throw Error("A value takes too many steps to compute");
}

}  // namespace quor::behaviour
