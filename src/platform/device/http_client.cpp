/*
 * Replaces headers by name whatever the ASCII case: setting "accept" drops "Accept" and appends
 * the new pair.
 */
#include "platform/device/http_client.h"

#include "platform/core/text.h"

namespace quor {

void HttpRequest::SetHeader(std::string name, std::string value) {
    std::erase_if(headers, [&](const auto& header) { return EqualsIgnoringCase(header.first, name); });
    headers.emplace_back(std::move(name), std::move(value));
}

}  // namespace quor
