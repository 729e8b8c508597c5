#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

namespace quor {

// `value` with those characters percent-encoded that would change the structure of a URL.
std::string EscapeRouteValue(std::string_view value);

// Puts the texts, escaped, into the {} of a route.
template <class... Values>
std::string MakeRoute(std::string_view pattern, const Values&... values) {
    return fmt::format(fmt::runtime(pattern), EscapeRouteValue(values)...);
}

}  // namespace quor
