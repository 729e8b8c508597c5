/*
 * Checks text from its markup to its pixels: which tags are taken out, how lines break, how large
 * the result is and what is drawn. Sizes are derived from the line height, which is 25 for a font
 * size of 20 and grows in proportion. The shaper is also asked directly where the glyphs of long
 * words have to be counted line by line. Pixel counts are exact for empty areas and icons, and
 * lower bounds for letters, whose edges are blurred.
 */
#include "platform/widgets/text.h"

#include "canvas_test.h"
#include "platform/widgets/icon.h"

namespace quor::test {
namespace {

using Type = CanvasTest;

// How many pixels of an area are nearly of that colour.
int CountPixels(const Bitmap& picture, Rect area, Color color) {
    int count = 0;
    // The far edges are left out, so an area of 200 by 125 visits exactly 25000 points.
    for (float y = area.position.y; y < area.Max().y; ++y) {
        for (float x = area.position.x; x < area.Max().x; ++x)
            count += bool(Shows(picture, {x, y}, color, 0.1f));
    }
    return count;
}

TEST(RichTextTest, TakesOutOnlyItsOwnTagsAndMendsBrokenBytes) {
    // Known tags go in upper or lower case, even when unclosed or closed without a start, while
    // unknown, invalid or unfinished ones stay as text. A byte that is not valid UTF-8 becomes one
    // replacement character, so the five bytes of the fifth case give five. The zero byte needs
    // the explicit length, or the string would end there.
    const std::pair<std::string, std::string> cases[] = {
        {"<b>a</b><I>b</I><u>c<color=#f00>d</color>", "abcd"},
        {"1 < 2 <span>x</span> <color=nonsense> <b", "1 < 2 <span>x</span> <color=nonsense> <b"},
        {"<<b>></color></b>", "<>"},
        {"ä\xFF\xC3", "ä\uFFFD\uFFFD"},
        {"\xC0\x80\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        {std::string("a\0b", 3), "a\uFFFDb"},
    };
    for (const auto& [source, plain] : cases) EXPECT_EQ(ParseRichText(source).plain, plain);

    const RichText nested = ParseRichText("<color=red>a<b><color=\"#00f\">b</color>c</b></color>d");
    // The indices count in the plain text abcd. Closing the inner colour brings back the red
    // around it, and bold lasts independently of both.
    EXPECT_EQ(nested.RunAt(1).color, Color::Rgb(0x0000FF));
    EXPECT_EQ(nested.RunAt(2).color, Color::Rgb(0xFF0000));
    EXPECT_TRUE(nested.RunAt(2).bold);
    EXPECT_FALSE(nested.RunAt(3).bold || nested.RunAt(3).color);
}

TEST_F(Type, WrapsBreaksLongWordsAndEndsInAnEllipsis) {
    Text& text = At({{0, 0}, {100, 100}}).AddComponent<Text>(std::string(40, 'm'), TextStyle{.size = 20});
    EXPECT_GT(text.PreferredWidth(), 600);
    // Five letters fit in a line of 100, so 40 make 8 lines. The preferred width above ignores
    // this wrapping.
    EXPECT_EQ(text.PreferredHeight(), 8 * 25);
    for (const int lines : {1, 2}) {
        text.SetMaxLines(lines);
        EXPECT_EQ(text.TextBox().size.y, lines * 25);
        // The ellipsis has to fit into the width as well; one unit is allowed for rounding.
        EXPECT_LE(text.TextBox().size.x, 101);
    }

    text.SetText("wide");
    const float regular = text.PreferredWidth();
    text.SetText("<b>wide</b>");
    EXPECT_GT(text.PreferredWidth(), regular);
}

TEST_F(Type, ParagraphsKeepTheirStylesAndAnEndlessOneLosesNothing) {
    Text& text = At({{0, 0}, {300, 100}}).AddComponent<Text>("<b>wide</b>", TextStyle{.size = 20});
    const float bold = text.PreferredWidth();
    text.SetText("i<b>i\r\n\nwide</b>\n");
    // The widest line is the third one, and it matches only if bold carries on across the line
    // breaks.
    EXPECT_EQ(text.PreferredWidth(), bold);
    // The empty line and the one after the last break count too.
    EXPECT_EQ(text.PreferredHeight(), 4 * 25);
    EXPECT_EQ(text.IndexAt(text.CaretAt(7).Center()), 7u);

    std::string endless = "x";
    // The leading x puts each two-byte ä at an odd offset, so a cut after an even number of bytes
    // would split a character and change the count.
    for (int i = 0; i < 10000; ++i) endless += "ä";
    std::size_t glyphs = 0;
    for (const ShapedLine& line : device.Get<TextShaper>().Shape({.text = endless, .width = 20}).lines)
        glyphs += line.glyphs.size();
    EXPECT_EQ(glyphs, 10001u);
}

// A word is shaped in pieces, which must not show: every line but the last is full.
TEST_F(Type, ALongWordFillsItsLinesInAnyWidth) {
    const std::string word(3000, 'm');
    // The first width is less than one letter, yet the lines must still advance through the word
    // without a gap or an overlap.
    for (const float width : {0.01f, 3.0f, 20.0f, 60.0f}) {
        const auto lines = device.Get<TextShaper>().Shape({.text = word, .width = width}).lines;
        ASSERT_GT(lines.size(), 1u) << width;
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            EXPECT_EQ(lines[i].glyphs.size(), lines[0].glyphs.size()) << width << " " << i;
            EXPECT_EQ(lines[i].end, lines[i + 1].begin) << width << " " << i;
        }
        EXPECT_LE(lines.back().glyphs.size(), lines[0].glyphs.size()) << width;
        EXPECT_EQ(lines.back().end, word.size()) << width;
    }
}

TEST_F(Type, DrawsTagColoursAndIconsWhereTheyAreAligned) {
    const Color red = Color::Rgb(0xFF0000);
    Text& text = At({{0, 0}, {200, 200}})
                     .AddComponent<Text>("H<color=red>H</color>", TextStyle{.size = 60}, Color::White());
    text.alignment = anchor::kTopRight;
    At({{300, 0}, {100, 100}}).AddComponent<Icon>("stop", 96, red);
    At({{400, 0}, {100, 100}}).AddComponent<Icon>("no such icon", 96, red);
    const Bitmap picture = Shot();

    EXPECT_GT(CountPixels(picture, {{110, 125}, {45, 75}}, Color::White()), 300);
    EXPECT_GT(CountPixels(picture, {{155, 125}, {45, 75}}, red), 300);
    // A line of size 60 is 75 high, so with the text at the top the lower 125 rows stay empty.
    EXPECT_EQ(CountPixels(picture, {{0, 0}, {200, 125}}, Color::Black()), 200 * 125);
    // The icon is a square of half its size, and sharp: it has no blurred pixel to spare.
    EXPECT_EQ(CountPixels(picture, {{326, 26}, {48, 48}}, red), 48 * 48);
    // This area spans both icon boxes, so it also shows that the unknown icon draws nothing.
    EXPECT_EQ(CountPixels(picture, {{300, 0}, {200, 100}}, Color::Black()), 200 * 100 - 48 * 48);
    EXPECT_THAT(log.Errors(), testing::ElementsAre("There is no icon named no such icon"));
}

TEST_F(Type, SurvivesAbsurdSizesAndTexts) {
    for (const float size : {0.0f, -4.0f, 1e-9f, 3000.0f, 1e30f, std::nanf("")})
        At({{0, 0}, {300, 300}})
            .AddComponent<Text>("a\tb\n\n😀 مرحبا", TextStyle{.size = size}, Color::White());
    // The height is asked for only to force a layout in a box without a usable size; its value
    // does not matter.
    At({{0, 0}, {-5, std::nanf("")}}).AddComponent<Text>("narrow").PreferredHeight();
    Shot();
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace quor::test
