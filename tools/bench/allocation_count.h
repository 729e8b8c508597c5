#pragma once

#include <cstddef>

namespace quor::bench {

// How often the calling thread has used operator new so far.
std::size_t AllocationCount();

}  // namespace quor::bench
