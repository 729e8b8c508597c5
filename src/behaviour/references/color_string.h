#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/core/color.h"
#include "util/json/forward.h"

namespace quor::behaviour {

// A colour with its HTML text.
class ColorString {
public:
    ColorString() = default;
    explicit ColorString(std::string rgba) : rgba(std::move(rgba)) {}
    // Keeps the colour exactly; the text is "RRGGBBAA", without "#".
    explicit ColorString(Color color) : rgba(ToHtmlStringRGBA(color)), color(color) {}

    const std::string& RGBAString() const { return rgba; }
    // (0, 0, 0, 0) for a text that is no colour.
    Color GetColor() const;

    void Members(json::MemberTable& member);

private:
    std::string rgba = "#000000FF";
    mutable std::optional<Color> color;
};

}  // namespace quor::behaviour
