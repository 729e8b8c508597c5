/*
 * Parses the text at the first request and keeps the result, so even a text that is no colour is
 * parsed once.
 */
#include "behaviour/references/color_string.h"

#include "util/json/convert.h"

namespace quor::behaviour {

Color ColorString::GetColor() const {
    if (!color) color = ParseHtmlColor(rgba).value_or(Color::Clear());
    return *color;
}

void ColorString::Members(json::MemberTable& member) {
    member("rgba", rgba);
}

}  // namespace quor::behaviour
