#pragma once

#include <memory>

#include "platform/device/text_shaper.h"
#include "platform/engine/draw_list.h"
#include "platform/widgets/placement.h"

namespace quor {

class GlyphAtlas;

// What a widget draws with, in its own space. Whatever is clipped away or transparent costs nothing.
class Painter {
public:
    Painter(DrawList& list, GlyphAtlas& atlas, const Placement& placement)
        : list(list), atlas(atlas), placement(placement) {}

    bool CanSee(const Rect& rect) const { return placement.VisibleBoxOf(rect).has_value(); }

    void Fill(DrawQuad quad, std::shared_ptr<const Texture> texture = nullptr);
    // From the quad's colour at the top to `bottom`.
    void FillGradient(DrawQuad quad, Color bottom);
    void Glyph(GlyphId glyph, Vector2 pen, float fontSize, Color color);

private:
    bool IsUprightOnScreen() const;
    void Add(DrawQuad quad, const Matrix4& toList, std::shared_ptr<const Texture> texture);

    DrawList& list;
    GlyphAtlas& atlas;
    const Placement& placement;
};

}  // namespace quor
