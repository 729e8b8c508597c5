/*
 * Holds the parts of Task that need no template: logging an unread error and refusing a missing
 * result.
 */
#include "platform/core/task.h"

#include "platform/core/errors.h"
#include "platform/core/log.h"

namespace quor::detail {

void ReportDropped(const std::exception_ptr& error) noexcept {
    LogException(error);
}

void ThrowUnfinished() {
    throw Error("The task has no result: it is still running or was cancelled");
}

}  // namespace quor::detail
