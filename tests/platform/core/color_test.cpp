/*
 * Checks the HTML colour parser by writing its results back as eight hex digits, and the change of
 * log tags into terminal codes.
 */
#include "platform/core/color.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"

namespace quor {
namespace {

TEST(Color, ReadsEveryHtmlForm) {
    // Short forms double each digit, so "#f804" gives FF 88 00 44; without an alpha it is FF.
    const std::pair<const char*, const char*> cases[] = {{"#f80", "FF8800FF"},
                                                         {"#f804", "FF880044"},
                                                         {"#12aB34", "12AB34FF"},
                                                         {"#12AB3456", "12AB3456"},
                                                         {"Orange", "FFA500FF"}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ToHtmlStringRGBA(ParseHtmlColor(text).value()), expected);
    for (const char* text : {"", "#", "#12", "#12345", "12AB34", "#12AB3G", "#-2AB34", "mauve"}) {
        EXPECT_FALSE(ParseHtmlColor(text)) << text;
    }
}

TEST(Color, LogTagsBecomeTerminalColors) {
    EXPECT_EQ(WithTerminalColors("a<color=red>b</color>c"), "a\x1b[38;2;255;0;0mb\x1b[0mc");
    // An unknown name leaves its closing tag alone too, and an unfinished tag stays as text.
    EXPECT_EQ(WithTerminalColors("<color=what>b</color><color=red"), "<color=what>b</color><color=red");
}

}  // namespace
}  // namespace quor
