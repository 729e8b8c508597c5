#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

struct Font {
    static constexpr int kRegular = 400, kMedium = 500, kSemiBold = 600, kBold = 700;

    std::string family = "Inter";
    int weight = kRegular;
    bool italic = false;

    auto operator<=>(const Font&) const = default;
};

// A range of bytes that is set in another cut of the font.
struct Emphasis {
    std::size_t begin = 0, end = 0;
    bool bold = false, italic = false;
};

// All lengths of a request and of its result are in multiples of the font size.
struct ShapeRequest {
    std::string_view text;  // valid UTF-8
    Font font;
    std::vector<Emphasis> emphases;  // in order, not overlapping
    float width = kUnlimited;        // lines wrap here
    int maxLines = 0;                // above 0, what does not fit gives way to an ellipsis
};

struct GlyphId {
    std::uint32_t face = 0, index = 0;
};

struct ShapedGlyph {
    GlyphId id;
    float x = 0, rise = 0;  // from the start of its line's baseline
    float advance = 0;
    std::size_t textIndex = 0;  // the first byte of the character that it belongs to
};

struct ShapedLine {
    std::vector<ShapedGlyph> glyphs;  // left to right
    float width = 0;
    std::size_t begin = 0, end = 0;  // its bytes, without the line break
};

struct ShapedText {
    std::vector<ShapedLine> lines;  // at least one
    float width = 0;
    float ascent = 0, descent = 0;  // of the font
};

struct GlyphPicture {
    int left = 0, top = 0;  // its top-left corner from the pen, in pixels, y up
    int width = 0, height = 0;
    std::vector<std::uint8_t> coverage;  // top row first
};

// Turns text into glyphs and glyphs into pixels. Nothing is hinted, so one shaping serves every
// size. Characters that the font lacks come from the device's other fonts. Main thread only.
class TextShaper {
public:
    virtual ~TextShaper() = default;

    virtual ShapedText Shape(const ShapeRequest& request) = 0;
    // With the pen `shift` of a pixel to the right of a pixel's corner.
    virtual GlyphPicture Rasterize(GlyphId glyph, float pixelSize, float shift) = 0;
};

}  // namespace quor
