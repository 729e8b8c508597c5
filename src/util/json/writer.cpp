/*
 * Appends JSON tokens to one string and places the commas itself. Token writes a comma when a
 * value came before, and Key, Open and Close set that flag for what follows: in [[],1] the inner
 * Close sets it, so the 1 gets its comma. Callers must pair each Begin with its End and write a
 * key before each value of an object, as neither is checked.
 */
#include "util/json/writer.h"

#include <charconv>
#include <cmath>
#include <iterator>

#include <fmt/core.h>
#include <rapidjson/encodings.h>
#include <rapidjson/memorystream.h>

#include "platform/core/culture.h"
#include "platform/core/errors.h"
#include "util/json/document.h"

namespace quor::json {
namespace {

bool IsPlain(char letter) {
    const auto byte = static_cast<unsigned char>(letter);
    return byte >= 0x20 && byte < 0x80 && letter != '"' && letter != '\\';
}

// Takes one character off the front; a byte that begins none counts as U+FFFD.
unsigned TakeCharacter(std::string_view& utf8) {
    rapidjson::MemoryStream stream(utf8.data(), utf8.size());
    unsigned character = 0;
    const bool valid = rapidjson::UTF8<>::Decode(stream, &character);
    // After a failure just one byte goes and decoding resumes at the next, so a cut-off E2 82
    // gives two U+FFFD.
    utf8.remove_prefix(valid ? stream.Tell() : 1);
    return valid ? character : 0xFFFD;
}

void AppendEscaped(std::string& out, unsigned character) {
    constexpr std::string_view kShort{"\"\\\a\b\f\n\r\t\0", 9}, kLetters = "\"\\abfnrt0";
    // Without the range test, U+010A would be cut down to 0x0A and written as \n.
    const std::size_t known = character < 0x80 ? kShort.find(static_cast<char>(character)) : kShort.npos;
    if (known != kShort.npos) {
        out.append({'\\', kLetters[known]});
    } else if (character < 0x10000) {
        fmt::format_to(std::back_inserter(out), "\\u{:04x}", character);
    } else {
        // Splits into a surrogate pair: U+1F600 leaves 0xF600, whose upper bits 0x3D give D83D,
        // and the low ten bits 0x200 give DE00.
        AppendEscaped(out, 0xD800 + ((character - 0x10000) >> 10));
        AppendEscaped(out, 0xDC00 + (character & 0x3FF));
    }
}

}  // namespace

void Writer::Token(std::string_view token) {
    if (std::exchange(afterValue, true)) out += ',';
    out += token;
}

void Writer::Integer(std::int64_t value) {
    char digits[24];
    Token({digits, std::to_chars(digits, std::end(digits), value).ptr});
}

void Writer::Real(float value) {
    char digits[32];
    double reduced = 0;
    // Widening 0.1f directly would give 0.10000000149011612; going through the text 1.000000e-01
    // gives 0.1.
    std::from_chars(digits,
                    std::to_chars(digits, std::end(digits), value, std::chars_format::scientific, 6).ptr,
                    reduced);
    Real(reduced);
}

void Writer::Real(double value) {
    if (!std::isfinite(value)) return Token(Culture::Invariant().General(static_cast<float>(value)));
    const std::string digits = fmt::format("{}", value);
    Token(digits);
    // Turns 3 into 3.0, so that Document reads it back as a Real and not an Integer; 1e+20 already
    // has its e.
    if (digits.find_first_of(".e") == std::string::npos) out += ".0";
}

void Writer::Text(std::string_view utf8) {
    Token("\"");
    while (true) {
        std::size_t plain = 0;
        while (plain < utf8.size() && IsPlain(utf8[plain])) ++plain;
        out += utf8.substr(0, plain);
        utf8.remove_prefix(plain);
        if (utf8.empty()) break;
        AppendEscaped(out, TakeCharacter(utf8));
    }
    out += '"';
}

void Writer::Key(std::string_view key) {
    Text(key);
    out += ':';
    afterValue = false;
}

void Writer::Open(std::string_view bracket) {
    if (++depth > kMaxDepth)
        throw Error(fmt::format("The record is nested deeper than {} levels", kMaxDepth));
    Token(bracket);
    afterValue = false;
}

void Writer::Close(char bracket) {
    --depth;
    out += bracket;
    afterValue = true;
}

}  // namespace quor::json
