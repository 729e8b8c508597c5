#pragma once

#include <string>
#include <string_view>
#include <vector>

// Keeps credentials out of the log.
namespace quor {

// The value of the query key "apikey"; empty when there is none.
std::string ApiKeyOf(std::string_view url);
std::string MaskApiKey(std::string_view url);

// For a server's error text, which may quote the request.
std::string MaskSecrets(std::string text, const std::vector<std::string>& secrets);

}  // namespace quor
