#include "model/route.h"

namespace quor {

std::string EscapeRouteValue(std::string_view value) {
    constexpr std::string_view kStructural = "/?#&%";
    // As a segment of a path, these two would name another folder.
    const bool dotSegment = value == "." || value == "..";
    std::string escaped;
    for (const char character : value) {
        const auto byte = static_cast<unsigned char>(character);
        if (dotSegment || byte <= ' ' || byte >= 0x7f || kStructural.find(character) != kStructural.npos) {
            escaped += fmt::format("%{:02X}", byte);
        } else {
            escaped += character;
        }
    }
    return escaped;
}

}  // namespace quor
