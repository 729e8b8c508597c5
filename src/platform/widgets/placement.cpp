/*
 * Works out where rectangles land in list space and what their ancestors do to them. Visit walks
 * down from the canvas, handing each child its own copy of the placement, so siblings do not
 * affect one another. The recursive PlacementOf climbs from one object to the canvas and applies
 * the same steps on its way back. In both, an object's pose comes first, then Enter, and Descend
 * only before going on to its children. The clip stays in list space throughout.
 */
#include "platform/widgets/placement.h"

#include <algorithm>

#include "platform/widgets/canvas.h"

namespace quor {
namespace {

// How far a shadow may reach out of a list's row, in the row's units.
constexpr float kOverhang = 32;

Matrix4 ToParent(const GameObject& object) {
    const Transform& pose = object.transform();
    return Compose(pose.LocalPosition(), pose.LocalRotation(), pose.LocalScale());
}

Placement Start(const Canvas& canvas) {
    Placement placement;
    if (canvas.mode == RenderMode::WorldSpace) return placement;
    const Vector2 pixels = canvas.PixelSize();
    placement.clip = Rect{{}, pixels};
    // Local zero is the canvas's pivot: at a pivot of 0.5 on 800 pixels it lands on 400.
    placement.toList = Compose({pixels * canvas.rectTransform().Pivot(), 0}, Quaternion(),
                               {Vector2(canvas.ScaleFactor()), 0});
    return placement;
}

void Enter(const RectTransform& rect, Placement& placement) {
    for (const Widget* widget : rect.Widgets()) widget->Affect(placement);
}

void Descend(const RectTransform& rect, Placement& placement) {
    for (const Widget* widget : rect.Widgets()) widget->AffectChildren(placement);
    // Reset for the children, or a mask that hides its own graphic would hide everything below it
    // too.
    placement.painted = true;
}

// The clip in the space of the rectangle that `placement` belongs to, widened by the overhang.
std::optional<Rect> ReachOf(const Placement& placement) {
    const Matrix4& matrix = placement.toList;
    // On a turned rectangle the clip is no upright box in local space, so no reach is given and no
    // child is left out.
    if (!placement.clip || matrix[0].y != 0 || matrix[1].x != 0) return std::nullopt;
    const Vector2 a = placement.ToLocal(placement.clip->position),
                  b = placement.ToLocal(placement.clip->Max());
    // A negative scale swaps the two corners, hence the minimum and the absolute difference.
    return Rect{glm::min(a, b) - kOverhang, glm::abs(a - b) + 2 * kOverhang};
}

bool LiesOutside(const RectTransform& child, const Rect& reach) {
    const Vector2 min = Vector2(child.transform().LocalPosition()) + child.LocalRect().position;
    const Vector2 max = min + child.Size();
    return max.y < reach.position.y || min.y > reach.Max().y || max.x < reach.position.x ||
           min.x > reach.Max().x;
}

void Visit(const GameObject& object, const RectTransform* rect, Placement placement,
           const PlacementVisitor& visit) {
    std::optional<Rect> reach;
    if (rect) {
        Enter(*rect, placement);
        visit(*rect, placement);
        Descend(*rect, placement);
        // Taken after Descend, so that the object's own mask counts. Only where a widget confines
        // its children may a child's rectangle decide for its whole subtree; elsewhere descendants
        // may lie far outside it.
        if (std::ranges::any_of(rect->Widgets(), &Widget::ConfinesChildren)) reach = ReachOf(placement);
    }
    // Kept aside because the loop overwrites the placement's matrix for each child.
    const Matrix4 toList = placement.toList;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        const GameObject& child = object.Child(i);
        if (!child.ActiveSelf() || child.hidden) continue;
        const RectTransform* childRect = child.GetComponent<RectTransform>();
        if (childRect && ((reach && LiesOutside(*childRect, *reach)) || child.GetComponent<Canvas>()))
            continue;
        placement.toList = toList * ToParent(child);
        Visit(child, childRect, placement, visit);
    }
}

Placement PlacementOf(const GameObject& object, const Canvas& canvas) {
    Placement placement;
    if (&object == &canvas.gameObject() || !object.Parent()) {
        placement = Start(canvas);
    } else {
        placement = PlacementOf(*object.Parent(), canvas);
        // What a rectangle does to its children is applied for the parent here and not for the
        // object asked about, which gets only its own Enter below.
        if (const auto* above = object.Parent()->GetComponent<RectTransform>()) Descend(*above, placement);
        placement.toList = placement.toList * ToParent(object);
    }
    if (const auto* rect = object.GetComponent<RectTransform>()) Enter(*rect, placement);
    return placement;
}

}  // namespace

Rect Placement::BoxOf(const Rect& local) const {
    const Vector2 center = MultiplyPoint(toList, {local.Center(), 0});
    // The box grows to hold a turned rectangle: 100 by 20 at a right angle becomes 20 by 100.
    const Vector2 size =
        glm::abs(Vector2(toList[0])) * local.size.x + glm::abs(Vector2(toList[1])) * local.size.y;
    return {center - size * 0.5f, size};
}

std::optional<Rect> Placement::VisibleBoxOf(const Rect& local) const {
    const Rect box = BoxOf(local);
    const Vector2 min = clip ? glm::max(box.position, clip->position) : box.position;
    const Vector2 max = clip ? glm::min(box.Max(), clip->Max()) : box.Max();
    // Boxes that merely touch the clip do not count as visible, nor does one without width or
    // height.
    if (min.x < max.x && min.y < max.y) return Rect{min, max - min};
    return std::nullopt;
}

Vector2 Placement::ToLocal(Vector2 inList) const {
    // Inverts the flat part of the matrix, with x and y as the images of the local axes. At a
    // scale of 2 and an origin of (10, 0), the point (30, 8) becomes (10, 4).
    const Vector2 x = toList[0], y = toList[1], offset = inList - Vector2(toList[3]);
    return Vector2(offset.x * y.y - offset.y * y.x, offset.y * x.x - offset.x * x.y) /
           (x.x * y.y - x.y * y.x);
}

void VisitRects(const Canvas& canvas, const PlacementVisitor& visit) {
    Visit(canvas.gameObject(), &canvas.rectTransform(), Start(canvas), visit);
}

Placement PlacementOf(const RectTransform& rect, const Canvas& canvas) {
    return PlacementOf(rect.gameObject(), canvas);
}

}  // namespace quor
