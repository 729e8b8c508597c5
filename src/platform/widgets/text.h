#pragma once

#include <optional>
#include <string>

#include "platform/device/text_shaper.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/rich_text.h"

namespace quor {

struct TextStyle {
    float size = 16;
    Font font;
    float lineHeight = 1.25f;  // in multiples of the size
    bool underline = false;

    bool operator==(const TextStyle&) const = default;
};

// Rich text in a rectangle. It is shaped when it is first measured or seen, and again only when it
// or its width changes. What is too tall or too wide reaches out of the rectangle.
class Text final : public Graphic {
public:
    explicit Text(std::string text = {}, TextStyle style = {}, Color color = Color::Black());

    const std::string& GetText() const { return source; }
    void SetText(std::string text);
    // As it reads: without tags.
    const std::string& PlainText() const { return content.plain; }

    const TextStyle& Style() const { return style; }
    void SetStyle(TextStyle value);
    // Both are on at first.
    void SetRichText(bool on);
    void SetWordWrap(bool on);
    // Above 0, a longer text ends in an ellipsis.
    void SetMaxLines(int count);

    // Unwrapped, and at the rectangle's current width.
    float PreferredWidth();
    float PreferredHeight();

    // Between the bytes of PlainText and the object's own space. The caret is a line high and has no width.
    Rect CaretAt(std::size_t index);
    std::size_t IndexAt(Vector2 point);
    // Around all lines, in the object's own space.
    Rect TextBox();

    LayoutSize Measure(LayoutAxis axis) override;
    void Paint(Painter& painter) override;

    Vector2 alignment = anchor::kTopLeft;

private:
    void Parse();
    void Reshape();
    ShapedText ShapeFor(float width) const;
    const ShapedText& Unwrapped();
    const ShapedText& Shaped();
    float LineHeight() const { return style.size * style.lineHeight; }
    Rect LineBox(const ShapedText& shaped, std::size_t line) const;

    std::string source;
    RichText content;
    TextStyle style;
    bool richText = true;
    bool wordWrap = true;
    int maxLines = 0;
    std::optional<ShapedText> unwrapped, wrapped;
    float wrappedAt = 0;
};

}  // namespace quor
