/*
 * Defines the named alignments and colours and lists the JSON members of the value types. Nodes
 * reach these lists through their own Members, so a key changed here changes the format of every
 * described UI that uses the type.
 */
#include "ui/described/values.h"

#include "util/json/convert.h"

namespace quor::described {

// The constants are only declared inside the class, where its type is still incomplete, and get
// their values here. Being constexpr, they are set before any dynamic initialisation, so static
// objects elsewhere can use them.
constexpr Alignment Alignment::TopLeft{HorizontalAlign::Left, VerticalAlign::Top};
constexpr Alignment Alignment::TopCenter{HorizontalAlign::Center, VerticalAlign::Top};
constexpr Alignment Alignment::TopRight{HorizontalAlign::Right, VerticalAlign::Top};
constexpr Alignment Alignment::CenterLeft{HorizontalAlign::Left, VerticalAlign::Center};
constexpr Alignment Alignment::CenterCenter{HorizontalAlign::Center, VerticalAlign::Center};
constexpr Alignment Alignment::CenterRight{HorizontalAlign::Right, VerticalAlign::Center};
constexpr Alignment Alignment::BottomLeft{HorizontalAlign::Left, VerticalAlign::Bottom};
constexpr Alignment Alignment::BottomCenter{HorizontalAlign::Center, VerticalAlign::Bottom};
constexpr Alignment Alignment::BottomRight{HorizontalAlign::Right, VerticalAlign::Bottom};

constexpr ColorRGBA ColorRGBA::White{1, 1, 1, 1};
constexpr ColorRGBA ColorRGBA::Black{0, 0, 0, 1};
constexpr ColorRGBA ColorRGBA::Red{1, 0, 0, 1};
constexpr ColorRGBA ColorRGBA::Green{0, 1, 0, 1};
constexpr ColorRGBA ColorRGBA::Blue{0, 0, 1, 1};
// White with no alpha, and therefore not equal to a default ColorRGBA, whose components are all
// zero.
constexpr ColorRGBA ColorRGBA::Transparent{1, 1, 1, 0};

void Value::Members(json::MemberTable& member) {
    member("value", value);
    member("unit", unit);
}

// Each axis is a nested Value with a unit of its own, so a width in percent can go with a height
// in pixels.
void ValueVector2::Members(json::MemberTable& member) {
    member("x", x);
    member("y", y);
}

void Alignment::Members(json::MemberTable& member) {
    member("horizontal", horizontal);
    member("vertical", vertical);
}

void ColorRGBA::Members(json::MemberTable& member) {
    member("r", r);
    member("g", g);
    member("b", b);
    member("a", a);
}

void TextProperties::Members(json::MemberTable& member) {
    member("alignment", alignment);
    member("fontSize", fontSize);
    member("fontStyle", fontStyle);
    member("fontColor", fontColor);
}

}  // namespace quor::described
