/*
 * Converts bytes to Base64 and back with OpenSSL's block functions, adding the checks on length,
 * white space and padding around them.
 */
#include "util/base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <limits>

#include "platform/core/errors.h"

namespace quor {
namespace {

const unsigned char* In(std::string_view text) {
    // OpenSSL takes and returns lengths as int. Half the range leaves room for the encoded text,
    // which is a third longer than its input.
    if (text.size() > std::numeric_limits<int>::max() / 2) throw Error("The data is too long for Base64");
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Out(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    // Also writes a closing zero, which falls on the string's own terminator. Four bytes give (4 +
    // 2) / 3 * 4 = 8 letters.
    EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char letter) {
        return letter == ' ' || letter == '\t' || letter == '\r' || letter == '\n';
    });
    const std::size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;

    std::string bytes(digits.size() / 4 * 3, '\0');
    // The first "=" must stand where the padding begins, so "A=B=" is refused.
    const bool wellFormed =
        digits.size() % 4 == 0 && std::min(digits.find('='), digits.size()) == digits.size() - padding;
    if (!wellFormed ||
        EVP_DecodeBlock(Out(bytes), In(digits), static_cast<int>(digits.size())) != std::ssize(bytes)) {
        throw Error("The text is not valid Base64");
    }
    // The decoder counts padding as zero bytes: "TWE=" yields 3, of which the last is cut off
    // here.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace quor
