/*
 * Turns quads and glyphs from a widget's own space into entries of the draw list. What is
 * transparent or outside the clip is dropped first. The rest is fitted to whole pixels where the
 * placement is upright on a screen canvas, and otherwise goes through the matrix as it is. Prepare
 * applies the inherited alpha and the texture just before a quad is added.
 */
#include "platform/widgets/painter.h"

#include <algorithm>
#include <cmath>

#include "platform/widgets/glyph_atlas.h"

namespace quor {
namespace {

// The pixel size at which glyphs are drawn for the world, where they are seen at any size.
constexpr float kWorldGlyphSize = 96;

}  // namespace

bool Painter::IsUprightOnScreen() const {
    const Matrix4& matrix = placement.toList;
    // Rules out rotation, mirroring and a scale of zero, so ToLocal can be used to go back from
    // pixels.
    return !atlas.IsForWorld() && matrix[0].y == 0 && matrix[1].x == 0 && matrix[0].x > 0 && matrix[1].y > 0;
}

void Painter::Prepare(DrawQuad& quad, const std::shared_ptr<const Texture>& texture) {
    quad.color.a *= placement.alpha;
    if (state.texture != texture) state.texture = texture;
}

void Painter::Add(DrawQuad quad, const Matrix4& toList, const std::shared_ptr<const Texture>& texture) {
    Prepare(quad, texture);
    list.Add(quad, toList, state);
}

void Painter::AddInList(DrawQuad quad, const std::shared_ptr<const Texture>& texture) {
    Prepare(quad, texture);
    list.Add(quad, state);
}

void Painter::Fill(DrawQuad quad, const std::shared_ptr<const Texture>& texture) {
    if (quad.color.a <= 0 ||
        !CanSee({quad.rect.position - quad.softness, quad.rect.size + 2 * quad.softness}))
        return;
    // Straight edges go on whole pixels: hairlines stay sharp and neighbours leave no seam.
    if (IsUprightOnScreen() && 2 * quad.radius < std::max(quad.rect.size.x, quad.rect.size.y)) {
        const Rect box = placement.BoxOf(quad.rect);
        // At least one pixel remains: edges at 10.6 and 10.9 both round to 11, and the far one is
        // moved to 12.
        const Vector2 min = glm::round(box.position), max = glm::max(glm::round(box.Max()), min + 1.0f);
        quad.rect = {placement.ToLocal(min), placement.ToLocal(max) - placement.ToLocal(min)};
    }
    Add(quad, placement.toList, texture);
}

void Painter::FillGradient(DrawQuad quad, Color bottom) {
    // Filled in white first, since Fill would drop a quad whose top colour is transparent; the new
    // vertices are coloured afterwards.
    const Color top = std::exchange(quad.color, Color::White());
    const std::size_t first = list.vertices.size();
    Fill(quad);
    for (std::size_t i = first; i < list.vertices.size(); ++i) {
        DrawVertex& vertex = list.vertices[i];
        const float y = placement.ToLocal(vertex.position).y;
        // Fill may have moved the edges to whole pixels, so a vertex can lie slightly outside the
        // quad given here.
        const float up = std::clamp((y - quad.rect.position.y) / quad.rect.size.y, 0.0f, 1.0f);
        // This overwrites the colour that Prepare made, so the placement's alpha has to be applied
        // again.
        vertex.color = {std::lerp(bottom.r, top.r, up), std::lerp(bottom.g, top.g, up),
                        std::lerp(bottom.b, top.b, up), std::lerp(bottom.a, top.a, up) * placement.alpha};
    }
}

void Painter::Glyph(GlyphId glyph, Vector2 pen, float fontSize, Color color) {
    const Matrix4& toList = placement.toList;
    const float shownSize = fontSize * glm::length(Vector2(toList[1]));
    // The glyph's own box is not known before the atlas is asked, so a square of three font sizes
    // around the pen stands in for it. The negated comparison also catches a size that is not a
    // number.
    if (color.a <= 0 || !(shownSize > 0) || !CanSee({pen - fontSize, Vector2(3 * fontSize)})) return;

    if (IsUprightOnScreen() && std::abs(toList[0].x - toList[1].y) < 1e-4f &&
        shownSize <= GlyphAtlas::kLargestSize) {
        // Pixel for pixel, on a whole baseline.
        const Vector2 at = MultiplyPoint(toList, {pen, 0});
        const Vector2 pixel(std::floor(at.x), std::round(at.y));
        // The fraction of a pixel goes to the atlas: a pen at x 10.3 draws at pixel 10 with a
        // glyph made for an offset of 0.3.
        const AtlasGlyph& found = atlas.Find(glyph, shownSize, at.x - pixel.x);
        if (found.page)
            AddInList({{pixel + found.box.position, found.box.size}, color, found.uv}, found.page);
        return;
    }
    const float size = atlas.IsForWorld() ? kWorldGlyphSize
                                          : std::min(std::ceil(shownSize * 1.5f), GlyphAtlas::kLargestSize);
    const AtlasGlyph& found = atlas.Find(glyph, size, 0);
    // The matrix still applies its own scale: font size 10 shown at 20 takes a glyph of size 30,
    // scaled by 1/3 here and by 2 in the matrix.
    const float scale = fontSize / size;
    if (found.page)
        Add({{pen + found.box.position * scale, found.box.size * scale}, color, found.uv}, toList,
            found.page);
}

}  // namespace quor
