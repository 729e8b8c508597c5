/*
 * Turns a sprite, its fit and its fill into one quad, and paints that as layers. Quad does all the
 * geometry; Paint lays down shadow, picture or gradient, highlight and border, each over the one
 * before.
 */
#include "platform/widgets/image.h"

#include <algorithm>

#include "platform/engine/draw_list.h"
#include "platform/widgets/painter.h"

namespace quor {
namespace {

Rect ScaledAboutCenter(const Rect& rect, Vector2 factor) {
    return {rect.Center() - rect.size * factor * 0.5f, rect.size * factor};
}

}  // namespace

void Image::SetTexture(std::shared_ptr<Texture> texture) {
    // Clearing the sprite also empties its rectangle, which Quad takes as the whole texture.
    sprite = {};
    sprite.texture = std::move(texture);
}

DrawQuad Image::Quad() const {
    DrawQuad quad{rectTransform().LocalRect(), color};
    // A texture without pixels is left out here, as its size would be a divisor below.
    if (sprite && !sprite.texture->Pixels().Empty()) {
        const Vector2 whole(sprite.texture->Width(), sprite.texture->Height());
        const Rect part = sprite.rect.size == Vector2() ? Rect{{}, whole} : sprite.rect;
        quad.uv = {part.position / whole, part.size / whole};
        // A picture of 100 by 100 in a rectangle of 200 by 100 has a stretch of (2, 1). Contain
        // scales the rectangle by (0.5, 1) to 100 by 100; Cover scales the uv by (1, 0.5) and
        // shows the middle half of the picture's height.
        const Vector2 stretch = quad.rect.size / part.size;
        if (fit == ImageFit::Contain)
            quad.rect = ScaledAboutCenter(quad.rect, std::min(stretch.x, stretch.y) / stretch);
        if (fit == ImageFit::Cover)
            quad.uv = ScaledAboutCenter(quad.uv, stretch / std::max(stretch.x, stretch.y));
    }
    // Applied after the fit and to the uv as well, so a partial fill cuts the picture off instead
    // of squeezing it.
    const float filled = std::clamp(fillAmount, 0.0f, 1.0f);
    quad.rect.size.x *= filled;
    quad.uv.size.x *= filled;
    // At most half the shorter side: a radius of 999 on 100 by 40 becomes 20.
    quad.radius = std::min({cornerRadius, quad.rect.size.x / 2, quad.rect.size.y / 2});
    return quad;
}

void Image::Paint(Painter& painter) {
    const DrawQuad quad = Quad();
    // Written as a negation so that a NaN size is refused too.
    if (!(quad.rect.size.x > 0 && quad.rect.size.y > 0)) return;
    painter.Fill({.rect = {quad.rect.position - Vector2(0, shadow.drop), quad.rect.size},
                  .color = shadow.color,
                  .radius = quad.radius,
                  .softness = shadow.blur});
    if (bottomColor) {
        painter.FillGradient(quad, *bottomColor);
    } else {
        painter.Fill(quad, sprite.texture);
    }
    painter.Fill({.rect = quad.rect, .color = highlight, .radius = quad.radius});
    if (borderWidth > 0)
        painter.Fill({.rect = quad.rect, .color = borderColor, .radius = quad.radius, .border = borderWidth});
}

}  // namespace quor
