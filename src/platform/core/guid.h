#pragma once

#include <string>

namespace quor {

// A new random id in the form "8f14e45f-ceea-467f-a8f6-1d2c3b4a5e6f". Not a secret. Any thread.
std::string NewGuid();

}  // namespace quor
