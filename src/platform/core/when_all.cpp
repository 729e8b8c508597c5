/*
 * Awaits the tasks in list order and holds the first error back until the last one has ended.
 */
#include "platform/core/when_all.h"

#include "platform/core/log.h"

namespace quor {

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr first;
    for (Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (first) {
                LogException();
            } else {
                first = std::current_exception();
            }
        }
    }
    // Rethrown only here, so that a failure does not cut the loop short.
    if (first) std::rethrow_exception(first);
}

}  // namespace quor
