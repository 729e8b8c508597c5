/*
 * Fills the x places of a version 4 UUID pattern with random hex digits; each thread has its own
 * generator, so no lock is needed.
 */
#include "platform/core/guid.h"

#include <cstdint>
#include <random>

namespace quor {

std::string NewGuid() {
    thread_local std::mt19937_64 generator = [] {
        std::random_device entropy;
        std::seed_seq seed{entropy(), entropy(), entropy(), entropy()};
        return std::mt19937_64(seed);
    }();
    std::string id = "xxxxxxxx-xxxx-4xxx-axxx-xxxxxxxxxxxx";
    std::uint64_t bits = 0;
    int used = 0;
    for (char& digit : id) {
        if (digit != 'x') continue;
        // One draw of 64 bits serves 16 digits, so the 30 digits take two.
        bits = used++ % 16 == 0 ? generator() : bits >> 4;
        digit = "0123456789abcdef"[bits & 15];
    }
    return id;
}

}  // namespace quor
