#include "platform/engine/random.h"

#include <cmath>
#include <random>

namespace quor {

float RandomValue() {
    constexpr int kSteps = 1 << 24;  // every one of them is a float
    static std::mt19937 generator(std::random_device{}());
    return static_cast<float>(std::uniform_int_distribution(0, kSteps)(generator)) / kSteps;
}

float RandomRange(float from, float to) {
    return std::lerp(from, to, RandomValue());
}

}  // namespace quor
