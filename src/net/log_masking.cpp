/*
 * Replaces credentials in text with a fixed mask, either by locating the apikey value inside a URL
 * or by searching a text for secrets that the caller knows.
 */
#include "net/log_masking.h"

#include "platform/core/text.h"

namespace quor {
namespace {

constexpr std::string_view kMask = "***";

// A view into `url`, at its end when there is no key.
std::string_view FindApiKey(std::string_view url) {
    // The leading ? or & belongs to the match, so "?myapikey=1" is not taken for the key.
    for (const std::string_view key : {"?apikey=", "&apikey="}) {
        if (const auto at = url.find(key); at != url.npos) {
            const std::string_view rest = url.substr(at + key.size());
            return rest.substr(0, rest.find('&'));
        }
    }
    return url.substr(url.size());
}

}  // namespace

std::string ApiKeyOf(std::string_view url) {
    return std::string(FindApiKey(url));
}

std::string MaskApiKey(std::string_view url) {
    const std::string_view key = FindApiKey(url);
    std::string masked(url);
    // The key is a view into `url`, so the pointer difference is its offset, which holds for the
    // copy too: in "/a?apikey=xy&b=1" it is 10.
    if (!key.empty()) masked.replace(static_cast<std::size_t>(key.data() - url.data()), key.size(), kMask);
    return masked;
}

std::string MaskSecrets(std::string text, const std::vector<std::string>& secrets) {
    for (const std::string& secret : secrets) text = ReplaceAll(text, secret, kMask);
    return text;
}

}  // namespace quor
