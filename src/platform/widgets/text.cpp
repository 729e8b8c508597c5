/*
 * Turns a string into shaped lines and paints them, putting off the shaping until a result is
 * asked for. Setters update the source or a setting, then Reshape drops both cached shapes and
 * invalidates the layout. Carets, hit tests and painting go through Shaped, which picks the
 * unwrapped shape or one wrapped to the present width. Shapes are in multiples of the font size,
 * so widths are divided by style.size on the way in and multiplied by it on the way out.
 */
#include "platform/widgets/text.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/widgets/painter.h"

namespace quor {
namespace {

// Shaping more would hold up a frame for seconds.
constexpr std::size_t kMostBytes = 256 * 1024;
// A text that was given just the width it asked for must not wrap over a rounding error.
constexpr float kWidthSlack = 0.02f;

TextStyle Sane(TextStyle style) {
    // NaN fails the comparison and so becomes 0 as well.
    style.size = style.size > 0 ? std::min(style.size, 1e5f) : 0;
    return style;
}

}  // namespace

Text::Text(std::string text, TextStyle style, Color color)
    : Graphic(color, false), source(std::move(text)), style(Sane(std::move(style))) {
    Parse();
}

void Text::Parse() {
    // The cut may split a character; what is left of it becomes U+FFFD.
    const std::string_view shown = std::string_view(source).substr(0, kMostBytes);
    content = richText ? ParseRichText(shown) : RichText{ToValidUtf8(shown)};
}

void Text::Reshape() {
    unwrapped.reset();
    wrapped.reset();
    rectTransform().InvalidateLayout();
}

void Text::SetText(std::string text) {
    if (text == source) return;
    source = std::move(text);
    Parse();
    Reshape();
}

void Text::SetStyle(TextStyle value) {
    if (value == style) return;
    style = Sane(std::move(value));
    Reshape();
}

void Text::SetRichText(bool on) {
    if (std::exchange(richText, on) == on) return;
    Parse();
    Reshape();
}

void Text::SetWordWrap(bool on) {
    if (std::exchange(wordWrap, on) != on) Reshape();
}

void Text::SetMaxLines(int count) {
    if (std::exchange(maxLines, count) != count) Reshape();
}

ShapedText Text::ShapeFor(float width) const {
    ShapeRequest request{content.plain, style.font, {}, width, maxLines};
    for (auto run = content.runs.begin(); run != content.runs.end(); ++run) {
        const std::size_t end = run + 1 == content.runs.end() ? content.plain.size() : run[1].begin;
        if (run->bold || run->italic) request.emphases.push_back({run->begin, end, run->bold, run->italic});
    }
    return Engine::Current().device.Get<TextShaper>().Shape(request);
}

const ShapedText& Text::Unwrapped() {
    if (!unwrapped) unwrapped = ShapeFor(kUnlimited);
    return *unwrapped;
}

const ShapedText& Text::Shaped() {
    // Size 0 is turned away here, before it can become a divisor below.
    if ((!wordWrap && maxLines <= 0) || style.size == 0) return Unwrapped();
    // A rectangle 200 wide at size 20 gives 10 + 0.02.
    const float width = std::max(0.0f, rectTransform().Size().x) / style.size + kWidthSlack;
    // A text already shaped without a limit that fits the width needs no second shaping.
    if (unwrapped && unwrapped->width <= width) return *unwrapped;
    // A new width does not pass through Reshape, so the cached shape is checked against it here.
    if (!wrapped || wrappedAt != width) wrapped = ShapeFor(wrappedAt = width);
    return *wrapped;
}

float Text::PreferredWidth() {
    return content.plain.empty() ? 0 : Unwrapped().width * style.size;
}

float Text::PreferredHeight() {
    if (content.plain.empty()) return 0;
    // A single line needs no shaping to know its height; otherwise the count can depend on the
    // present width.
    return LineHeight() * (maxLines == 1 ? 1 : float(Shaped().lines.size()));
}

LayoutSize Text::Measure(LayoutAxis axis) {
    if (axis == kHorizontal) return {0, PreferredWidth()};
    return {PreferredHeight(), PreferredHeight()};
}

Rect Text::LineBox(const ShapedText& shaped, std::size_t line) const {
    const Rect rect = rectTransform().LocalRect();
    const Vector2 block(shaped.lines[line].width * style.size, LineHeight() * float(shaped.lines.size()));
    const Vector2 corner = rect.position + (rect.size - block) * alignment;
    return {corner + Vector2(0, block.y - LineHeight() * float(line + 1)), {block.x, LineHeight()}};
}

Rect Text::TextBox() {
    const Rect rect = rectTransform().LocalRect();
    const Vector2 block(Shaped().width * style.size, LineHeight() * float(Shaped().lines.size()));
    return {rect.position + (rect.size - block) * alignment, block};
}

Rect Text::CaretAt(std::size_t index) {
    const ShapedText& shaped = Shaped();
    std::size_t line = shaped.lines.size() - 1;
    while (line > 0 && shaped.lines[line].begin > index) --line;
    const auto& glyphs = shaped.lines[line].glyphs;
    const auto next =
        std::ranges::find_if(glyphs, [&](const ShapedGlyph& glyph) { return glyph.textIndex >= index; });
    // An index past the line's last glyph puts the caret at the line's end.
    const float x = next == glyphs.end() ? shaped.lines[line].width : next->x;
    return {LineBox(shaped, line).position + Vector2(x * style.size, 0), {0, LineHeight()}};
}

std::size_t Text::IndexAt(Vector2 point) {
    const ShapedText& shaped = Shaped();
    // A point above the text falls to the first line and one below it to the last.
    std::size_t line = 0;
    while (line + 1 < shaped.lines.size() && point.y < LineBox(shaped, line).position.y) ++line;
    const float x = point.x - LineBox(shaped, line).position.x;
    for (const ShapedGlyph& glyph : shaped.lines[line].glyphs) {
        // The middle of a glyph divides: with x 2, advance 1 and size 20 the border is 50; left of
        // it gives this glyph, right of it goes on to the next.
        if (x < (glyph.x + glyph.advance / 2) * style.size) return glyph.textIndex;
    }
    return shaped.lines[line].end;
}

void Text::Paint(Painter& painter) {
    const Rect rect = rectTransform().LocalRect();
    // Until it is shaped, only its rectangle can tell whether it is near enough to be seen.
    const bool isShaped = unwrapped || wrapped;
    if (content.plain.empty() ||
        (!isShaped && !painter.CanSee({rect.position - style.size, rect.size + 2 * style.size})))
        return;

    const ShapedText& shaped = Shaped();
    // Centres ascent and descent in the line: a height of 30, ascent 0.9, descent 0.3 and size 20
    // give 9, leaving 3 free above and below.
    const float baseline = (LineHeight() - (shaped.ascent - shaped.descent) * style.size) / 2;
    for (std::size_t line = 0; line < shaped.lines.size(); ++line) {
        const Rect box = LineBox(shaped, line);
        if (!painter.CanSee(box)) continue;
        for (const ShapedGlyph& glyph : shaped.lines[line].glyphs) {
            const StyleRun& run = content.RunAt(glyph.textIndex);
            // A tag's colour still takes on the text's alpha, so fading the text fades it too.
            const Color ink = run.color ? run.color->WithAlpha(run.color->a * color.a) : color;
            const Vector2 pen = box.position + Vector2(glyph.x * style.size, baseline);
            painter.Glyph(glyph.id, pen + Vector2(0, glyph.rise * style.size), style.size, ink);
            if (run.underline || style.underline)
                painter.Fill(
                    {{pen - Vector2(0, 0.18f * style.size), Vector2(glyph.advance, 0.07f) * style.size},
                     ink});
        }
    }
}

}  // namespace quor
