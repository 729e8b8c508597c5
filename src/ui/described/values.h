/*
 * Holds the plain values from which nodes are put together: lengths with a unit, alignments,
 * colours and text settings. They are aggregates with defaults for every field, so short
 * initialisers work and an omitted field has a known value. Each struct lists its JSON members
 * through Members, and each enum supplies its names through an EnumNames overload.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "util/json/forward.h"

// The values that the nodes of a described UI are made of. See docs/described-ui.md.
namespace quor::described {

enum class Unit : std::int32_t { Pixel, Percent };
// The order counts: Left and Bottom must stay 0 for the zeroed nodes of the JSON conversion and
// for the loops of UICreationTester::AlignmentSample.
enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Bottom, Center, Top };
enum class UIFontStyle { Normal, Italic, Bold, Underlined };
enum class InputFieldMode { Singleline, Multiline };

// The argument only selects the overload. Names stand in the order of the enumerators, so a new
// enumerator needs its name at the same position.
constexpr auto EnumNames(Unit) {
    return std::array{"Pixel", "Percent"};
}
constexpr auto EnumNames(HorizontalAlign) {
    return std::array{"Left", "Center", "Right"};
}
constexpr auto EnumNames(VerticalAlign) {
    return std::array{"Bottom", "Center", "Top"};
}
constexpr auto EnumNames(UIFontStyle) {
    return std::array{"Normal", "Italic", "Bold", "Underlined"};
}
constexpr auto EnumNames(InputFieldMode) {
    return std::array{"Singleline", "Multiline"};
}

// An absent text is written as null.
using OptionalText = std::optional<std::string>;

struct Value {
    float value = 0;
    Unit unit = Unit::Pixel;

    void Members(json::MemberTable& member);
};

// Takes whole percentages: 50 is half of the parent, not 0.5.
constexpr Value Percent(float value) {
    return {value, Unit::Percent};
}

struct ValueVector2 {
    Value x, y;

    void Members(json::MemberTable& member);
};

// The default equals BottomLeft, unlike that of UIInstanceDescription, which is TopLeft.
struct Alignment {
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Bottom;

    static const Alignment TopLeft, TopCenter, TopRight;
    static const Alignment CenterLeft, CenterCenter, CenterRight;
    static const Alignment BottomLeft, BottomCenter, BottomRight;

    bool operator==(const Alignment&) const = default;
    void Members(json::MemberTable& member);
};

// The components are not clamped.
struct ColorRGBA {
    float r = 0, g = 0, b = 0, a = 0;

    static const ColorRGBA White, Black, Red, Green, Blue, Transparent;

    // Alpha is added as well, so two opaque colours sum to an alpha of 2 until scaled back.
    ColorRGBA operator+(ColorRGBA other) const {
        return {r + other.r, g + other.g, b + other.b, a + other.a};
    }
    ColorRGBA operator*(ColorRGBA other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    // Scales alpha along with the colour.
    ColorRGBA operator*(float factor) const { return *this * ColorRGBA{factor, factor, factor, factor}; }
    bool operator==(const ColorRGBA&) const = default;
    void Members(json::MemberTable& member);
};

// The default size is 0 and the default colour has no alpha, so both need setting.
struct TextProperties {
    Alignment alignment;
    float fontSize = 0;
    UIFontStyle fontStyle = UIFontStyle::Normal;
    ColorRGBA fontColor;

    void Members(json::MemberTable& member);
};

}  // namespace quor::described
