#pragma once

#include "backends/text/pango_text_shaper.h"

namespace quor::test {

// The real shaper, counting the texts that it shapes.
class CountingShaper final : public TextShaper {
public:
    ShapedText Shape(const ShapeRequest& request) override {
        ++shapings;
        return real.Shape(request);
    }
    GlyphPicture Rasterize(GlyphId glyph, float size, float shift) override {
        return real.Rasterize(glyph, size, shift);
    }

    int shapings = 0;

private:
    PangoTextShaper real;
};

}  // namespace quor::test
