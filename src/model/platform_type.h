#pragma once

#include <array>

namespace quor {

enum class PlatformType { IOS, ANDROID, WINDOWS, UNIVERSAL };
constexpr auto EnumNames(PlatformType) {
    return std::array{"IOS", "ANDROID", "WINDOWS", "UNIVERSAL"};
}

struct Platform {
    // The platform whose assets this build shows.
    static constexpr PlatformType Current = PlatformType::ANDROID;
};

}  // namespace quor
