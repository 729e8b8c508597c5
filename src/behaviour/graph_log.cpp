/*
 * Counts a failure through RunLimits first, then writes it to the log in red; a runtime exception
 * takes the same path with a prefix added.
 */
#include "behaviour/graph_log.h"

#include "behaviour/run_limits.h"
#include "platform/core/log.h"
#include "util/logger.h"

namespace quor::behaviour {

void ReportFailure(std::string_view message) {
    RunLimits::CountReport();
    LogErrorsOf([&] { Logger::Instance().Log(fmt::format("<color=red>{}</color>", message)); });
}

void ReportRuntimeException(std::string_view message) {
    ReportFailure(fmt::format("Behavior runtime exception: {}", message));
}

}  // namespace quor::behaviour
