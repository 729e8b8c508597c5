#pragma once

#include <string>
#include <string_view>

namespace quor {

// Standard Base64 with "=" padding. Any thread.
std::string ToBase64(std::string_view bytes);
// White space is passed over. Throws Error for anything else that is not Base64.
std::string FromBase64(std::string_view text);

}  // namespace quor
