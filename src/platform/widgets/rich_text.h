#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"

namespace quor {

// The style of the bytes from `begin` to the next run.
struct StyleRun {
    std::size_t begin = 0;
    bool bold = false, italic = false, underline = false;
    std::optional<Color> color;
};

struct RichText {
    const StyleRun& RunAt(std::size_t index) const;

    std::string plain;              // valid UTF-8
    std::vector<StyleRun> runs{1};  // in order, the first at 0
};

// Takes out <b>, <i>, <u>, <color=...> and their closing tags. Any other tag stays as text.
RichText ParseRichText(std::string_view source);

// With U+FFFD in place of every byte that is no part of a character, and of NUL.
std::string ToValidUtf8(std::string_view bytes);

}  // namespace quor
