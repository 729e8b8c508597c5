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
        : list(list), atlas(atlas), placement(placement), state{nullptr, placement.clip, placement.mask} {}

    bool CanSee(const Rect& rect) const { return placement.VisibleBoxOf(rect).has_value(); }

    void Fill(DrawQuad quad, const std::shared_ptr<const Texture>& texture = nullptr);
    // From the quad's colour at the top to `bottom`.
    void FillGradient(DrawQuad quad, Color bottom);
    void Glyph(GlyphId glyph, Vector2 pen, float fontSize, Color color);

private:
    bool IsUprightOnScreen() const;
    void Add(DrawQuad quad, const Matrix4& toList, const std::shared_ptr<const Texture>& texture);
    // For a quad in the list's space.
    void AddInList(DrawQuad quad, const std::shared_ptr<const Texture>& texture);
    void Prepare(DrawQuad& quad, const std::shared_ptr<const Texture>& texture);

    DrawList& list;
    GlyphAtlas& atlas;
    const Placement& placement;
    // That of the last quad: the many quads in a row that share a texture copy nothing.
    DrawState state;
};

}  // namespace quor
