#pragma once

#include <string_view>

namespace quor::behaviour {

// Failures of running graphs go to the application's log file, in red. Neither function throws.
void ReportFailure(std::string_view message);
void ReportRuntimeException(std::string_view message);

}  // namespace quor::behaviour
