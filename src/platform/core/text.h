#pragma once

#include <string>
#include <string_view>

namespace quor {

// Case is that of the ASCII letters; other bytes stay as they are.
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Replaces every occurrence of `from`, left to right; an empty `from` changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace quor
