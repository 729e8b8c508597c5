/*
 * Takes request targets apart and builds replies. Target splits the text at its separators first
 * and decodes the pieces afterwards, so an encoded slash, "%2F", stays inside its segment. Matches
 * compares those decoded segments with a pattern. Success and Failure wrap their content in a JSON
 * envelope, and Text puts it into shared bytes.
 */
#include "demo_cms/exchange.h"

#include <charconv>

#include <fmt/core.h>

#include "demo_cms/json_edit.h"

namespace quor::demo_cms {
namespace {

// A plus sign stays one: the app sends exponents such as "E+12".
std::string Decoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // An escape needs two hex digits: "%2" at the end and "%zz" stay as they are.
        const bool escape = text[i] == '%' && i + 2 < text.size() &&
                            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
        decoded += escape ? static_cast<char>(byte) : text[i];
        if (escape) i += 2;
    }
    return decoded;
}

}  // namespace

// Empty parts count: "/a/b" gives "", "a" and "b", so a pattern for Matches needs its leading
// slash too.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts(1);
    for (const char character : text) {
        if (character == separator) {
            parts.emplace_back();
        } else {
            parts.back() += character;
        }
    }
    return parts;
}

Target::Target(std::string_view text) {
    const auto mark = text.find('?');
    for (const std::string& segment : Split(text.substr(0, mark), '/')) segments.push_back(Decoded(segment));
    if (mark == text.npos) return;
    for (const std::string& pair : Split(text.substr(mark + 1), '&')) {
        // Cut at the first "=", so the value may contain more. A pair without one is dropped, and
        // a repeated key keeps its last value.
        if (const auto sign = pair.find('='); sign != pair.npos)
            query[pair.substr(0, sign)] = Decoded(pair.substr(sign + 1));
    }
}

// After false, `wild` may hold old or partial matches.
bool Target::Matches(std::string_view pattern, std::vector<std::string>& wild) const {
    const std::vector<std::string> wanted = Split(pattern, '/');
    if (wanted.size() != segments.size()) return false;
    wild.clear();
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (wanted[i] == "*") {
            wild.push_back(segments[i]);
        } else if (wanted[i] != segments[i]) {
            return false;
        }
    }
    return true;
}

std::string Target::Query(const std::string& key) const {
    const auto value = query.find(key);
    return value == query.end() ? "" : value->second;
}

// `members` is JSON already and must not be empty, because a comma stands before it.
Reply Reply::Success(std::string_view members) {
    return Text(200, fmt::format(R"({{"success":true,{}}})", members));
}

Reply Reply::Failure(int status, std::string_view error) {
    return Text(status, fmt::format(R"({{"success":false,"error":{}}})", Quoted(error)));
}

Reply Reply::Text(int status, std::string body) {
    return {status, std::make_shared<const std::string>(std::move(body))};
}

}  // namespace quor::demo_cms
