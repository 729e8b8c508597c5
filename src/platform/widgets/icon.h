#pragma once

#include <optional>
#include <string>

#include "platform/device/text_shaper.h"
#include "platform/widgets/graphic.h"

namespace quor {

// One of the Material Icons by its name, such as "arrow_back", in the centre of its rectangle.
// An unknown name is logged and shows nothing.
class Icon final : public Graphic {
public:
    explicit Icon(std::string name = {}, float size = 24, Color color = Color::Black())
        : Graphic(color, false), name(std::move(name)), size(size) {}

    const std::string& Name() const { return name; }
    void SetName(std::string value);

    LayoutSize Measure(LayoutAxis) override { return {size, size}; }
    void Paint(Painter& painter) override;

private:
    std::string name;
    float size;
    bool looked = false;
    std::optional<GlyphId> glyph;
};

}  // namespace quor
