#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quor {

// An sRGB colour with straight alpha; channels run from 0 to 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    static constexpr Color Rgb(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 0xFF) / 255, float(rgb >> 8 & 0xFF) / 255, float(rgb & 0xFF) / 255, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

// A channel as 0 to 255: clamped, halves rounded to even, NaN as 0.
std::uint8_t ToByte(float channel);

// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name such as "orange", in any case.
std::optional<Color> ParseHtmlColor(std::string_view text);

// "RRGGBBAA" in upper case, without "#".
std::string ToHtmlStringRGBA(Color color);

}  // namespace quor
