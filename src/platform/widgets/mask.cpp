/*
 * Limits what lies below an object by changing the placement that its children inherit: a clip
 * box, and for Mask also a shape taken from the image.
 */
#include "platform/widgets/mask.h"

#include "platform/engine/draw_list.h"
#include "platform/widgets/image.h"
#include "platform/widgets/placement.h"

namespace quor {

void RectMask::AffectChildren(Placement& placement) const {
    // VisibleBoxOf already cuts to the inherited clip, so nested masks intersect. When nothing is
    // left the clip must be an empty box, because no clip at all would show everything.
    placement.clip = placement.VisibleBoxOf(rectTransform().LocalRect()).value_or(Rect());
}

void Mask::Affect(Placement& placement) const {
    placement.painted = showGraphic;
}

void Mask::AffectChildren(Placement& placement) const {
    RectMask::AffectChildren(placement);
    const Image* image = gameObject().GetComponent<Image>();
    if (!image || (image->cornerRadius <= 0 && !image->sprite)) return;

    const DrawQuad quad = image->Quad();
    // A screen canvas is flat, which no matrix could undo.
    Matrix4 toList = placement.toList;
    toList[2] = {0, 0, 1, 0};
    placement.mask = std::make_shared<DrawMask>(
        DrawMask{Inverse(toList), quad.rect, quad.radius, image->sprite.texture, quad.uv});
}

}  // namespace quor
