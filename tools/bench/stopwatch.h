#pragma once

#include <chrono>

namespace quor::bench {

// The real time that `work` takes, for benchmarks that report a ratio to a reference.
template <class Work>
double SecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace quor::bench
