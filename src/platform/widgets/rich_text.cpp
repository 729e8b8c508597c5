/*
 * Splits marked-up text into plain bytes and a list of style runs. ParseRichText first makes the
 * source valid UTF-8, then walks it byte by byte and offers each possible tag to OpenTags, which
 * tracks the open styles. An accepted tag starts a run at the current length of the plain text;
 * other bytes are copied.
 */
#include "platform/widgets/rich_text.h"

#include <algorithm>

#include "platform/core/text.h"

namespace quor {
namespace {

// Also bounds the search for the closing bracket, so a text full of opening ones stays cheap to
// parse.
constexpr std::size_t kLongestTag = 32;

// The length of the character at the front; 0 when there is none.
std::size_t CharacterLength(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80) return lead == 0 ? 0 : 1;
    const std::size_t length = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || length > bytes.size()) return 0;
    // Keeps the payload bits of the lead byte: for E2 82 AC the length is 3 and the mask 0x0F, so
    // the code goes 0x2, 0x82, 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (const char byte : bytes.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return 0;
        code = code << 6 | (byte & 0x3F);
    }
    // Indexed by length; a character written with more bytes than it needs is refused, such as C0
    // 80 for 0.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    return code >= kSmallest[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF) ? length : 0;
}

// The tags that are open at a place in the text.
class OpenTags {
public:
    // False for what is no tag of ours.
    bool Apply(std::string_view tag) {
        const bool closes = tag.starts_with('/');
        const std::string name = ToLower(tag.substr(closes));
        // Counted, so nested tags need as many closing ones; a surplus closing tag is swallowed.
        if (int* depth = name == "b" ? &bold : name == "i" ? &italic : name == "u" ? &underline : nullptr) {
            *depth = std::max(0, *depth + (closes ? -1 : 1));
            return true;
        }
        if (closes && name == "color") {
            if (!colors.empty()) colors.pop_back();
            return true;
        }
        if (closes || !name.starts_with("color=")) return false;
        const auto color = ParseHtmlColor(ReplaceAll(name.substr(name.find('=') + 1), "\"", ""));
        if (color) colors.push_back(*color);
        return color.has_value();
    }

    StyleRun RunFrom(std::size_t begin) const {
        return {begin, bold > 0, italic > 0, underline > 0,
                colors.empty() ? std::nullopt : std::optional(colors.back())};
    }

private:
    int bold = 0, italic = 0, underline = 0;
    std::vector<Color> colors;
};

}  // namespace

const StyleRun& RichText::RunAt(std::size_t index) const {
    // The first run starts at 0, so one precedes the bound. With runs at 0, 5 and 9, index 5 finds
    // 9 and steps back to 5.
    return *std::prev(std::ranges::upper_bound(runs, index, {}, &StyleRun::begin));
}

std::string ToValidUtf8(std::string_view bytes) {
    std::string valid;
    while (!bytes.empty()) {
        const std::size_t length = CharacterLength(bytes);
        valid += length > 0 ? bytes.substr(0, length) : "\uFFFD";
        bytes.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return valid;
}

RichText ParseRichText(std::string_view source) {
    const std::string valid = ToValidUtf8(source);
    RichText text;
    OpenTags tags;
    for (std::string_view rest = valid; !rest.empty();) {
        const std::size_t end = rest.front() == '<' ? rest.substr(0, kLongestTag).find('>') : rest.npos;
        if (end != rest.npos && tags.Apply(rest.substr(1, end - 1))) {
            // Tags with no text between them leave a single run, so no two runs begin at the same
            // byte.
            if (text.runs.back().begin == text.plain.size()) text.runs.pop_back();
            text.runs.push_back(tags.RunFrom(text.plain.size()));
            rest.remove_prefix(end + 1);
        } else {
            text.plain += rest.front();
            rest.remove_prefix(1);
        }
    }
    return text;
}

}  // namespace quor
