/*
 * Converts colours from and to HTML text. ParseHtmlColor hands text with a leading "#" to the hex
 * parser and looks anything else up in the name table, giving nothing when neither fits.
 * ToHtmlStringRGBA writes each channel by way of ToByte.
 */
#include "platform/core/color.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "platform/core/text.h"

namespace quor {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"aqua", 0x00FFFF},   {"black", 0x000000},     {"blue", 0x0000FF},    {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},   {"darkblue", 0x0000A0},  {"fuchsia", 0xFF00FF}, {"green", 0x008000},
    {"grey", 0x808080},   {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},    {"magenta", 0xFF00FF},
    {"maroon", 0x800000}, {"navy", 0x000080},      {"olive", 0x808000},   {"orange", 0xFFA500},
    {"purple", 0x800080}, {"red", 0xFF0000},       {"silver", 0xC0C0C0},  {"teal", 0x008080},
    {"white", 0xFFFFFF},  {"yellow", 0xFFFF00},
};

// The shorter forms are widened to eight digits so that one parse serves them all: "F80" becomes
// "FF8800" and then "FF8800FF", as a missing alpha means opaque.
std::optional<Color> ParseHexDigits(std::string_view digits) {
    std::string full;
    if (digits.size() == 3 || digits.size() == 4) {
        for (const char digit : digits) full.append(2, digit);
    } else {
        full = digits;
    }
    if (full.size() == 6) full += "FF";
    std::uint32_t rgba = 0;
    const char* end = full.data() + full.size();
    // Eight digits just fill 32 bits, so the number cannot overflow. Parsing stops at the first
    // character that is no hex digit, hence the comparison with the end.
    if (full.size() != 8 || std::from_chars(full.data(), end, rgba, 16).ptr != end) return std::nullopt;
    return Color::Rgb(rgba >> 8, float(rgba & 0xFF) / 255);
}

}  // namespace

std::uint8_t ToByte(float channel) {
    // NaN would pass through the clamp, and its conversion to an integer is undefined.
    if (std::isnan(channel)) return 0;
    return static_cast<std::uint8_t>(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255));
}

std::optional<Color> ParseHtmlColor(std::string_view text) {
    if (text.starts_with('#')) return ParseHexDigits(text.substr(1));
    for (const auto& [name, rgb] : kNamedColors) {
        if (EqualsIgnoringCase(name, text)) return Color::Rgb(rgb);
    }
    return std::nullopt;
}

std::string ToHtmlStringRGBA(Color color) {
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b),
                       ToByte(color.a));
}

}  // namespace quor
