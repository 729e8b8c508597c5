#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quor::MimeTypeHelper {

// The media type of a file extension, in any case, with or without its point:
// "application/octet-stream" for an unknown one, the empty text for none.
std::string GetMimeType(std::optional<std::string_view> extension);

}  // namespace quor::MimeTypeHelper
