#pragma once

#include <memory>
#include <thread>

#include "platform/device/text_shaper.h"

namespace quor {

// Shapes with Pango and draws with Cairo, from the fonts installed on the machine. Fonts are looked
// for only when the first text is shaped.
class PangoTextShaper final : public TextShaper {
public:
    PangoTextShaper();
    ~PangoTextShaper() override;

    ShapedText Shape(const ShapeRequest& request) override;
    GlyphPicture Rasterize(GlyphId glyph, float pixelSize, float shift) override;

private:
    struct Fonts;
    std::unique_ptr<Fonts> fonts;
};

// Pango reads the machine's font configuration before it shapes the first text, which takes a while. A
// program can have it read on the thread returned, as while its window opens; Pango then finds it ready.
std::jthread ReadFontConfigurationAhead();

}  // namespace quor
