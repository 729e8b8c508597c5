/*
 * Decides what may still perform once a run has gone too far, and counts the waits of each trigger
 * by frame.
 */
#include "behaviour/run_limits.h"

#include <utility>

#include "behaviour/graph_log.h"
#include "platform/core/errors.h"
#include "platform/core/frame_loop.h"

namespace quor::behaviour {

bool RunLimits::AdmitBeyondLimit(const Tally& tally) {
    if (!overrun) {
        overrun = true;
        // The budget starts anew, for the branches that have yet to perform.
        spent = 0;
        ReportRuntimeException("A trigger chain loops without a wait and was stopped");
    }
    // Admit sets lastRun, so a trigger that has performed in this run is refused.
    return tally.lastRun != run && !StackIsLow();
}

void RunLimits::CountWait(Tally& tally) {
    const std::uint64_t frame = FrameLoop::Current().Time().frameCount;
    if (std::exchange(tally.frame, frame) != frame) tally.waits = 0;
    // Testing for equality reports once, at wait 50,001, the first count that Admit refuses.
    if (++tally.waits == kMostWaitsPerFrame + 1)
        ReportRuntimeException("A trigger chain multiplies without end and was stopped");
}

void RunLimits::ThrowPullLimit() {
    throw Error("A value takes too many steps to compute");
}

}  // namespace quor::behaviour
