#pragma once

#include <array>

namespace quor::behaviour {

// The option "space" of the modules that move or measure an object.
enum class SpaceType { local, world };
constexpr auto EnumNames(SpaceType) {
    return std::array{"local", "world"};
}

}  // namespace quor::behaviour
