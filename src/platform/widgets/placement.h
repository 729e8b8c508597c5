#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/core/geometry.h"
#include "platform/widgets/forward.h"

namespace quor {

struct DrawMask;

// How a rectangle appears on its canvas, with all that its ancestors do to it. "List space" is
// that of the canvas's draw list: pixels on a screen canvas, the canvas's own units in the world.
struct Placement {
    // The box around `local` in list space.
    Rect BoxOf(const Rect& local) const;
    // The part of that box within the clip; nothing when there is none.
    std::optional<Rect> VisibleBoxOf(const Rect& local) const;
    // Not finite when the rectangle is scaled to nothing.
    Vector2 ToLocal(Vector2 inList) const;

    Matrix4 toList;
    std::optional<Rect> clip;
    std::shared_ptr<const DrawMask> mask;
    float alpha = 1;
    bool blocksRaycasts = true;
    bool painted = true;  // of this rectangle alone
};

// Visits the active rectangles of a canvas from back to front, leaving out the children of layout
// groups that are clipped away, and other canvases.
using PlacementVisitor = std::function<void(const RectTransform&, const Placement&)>;
void VisitRects(const Canvas& canvas, const PlacementVisitor& visit);

// The placement of one rectangle under that canvas, whether or not it is clipped away.
Placement PlacementOf(const RectTransform& rect, const Canvas& canvas);

}  // namespace quor
