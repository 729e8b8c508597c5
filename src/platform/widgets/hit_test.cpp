/*
 * Finds what lies under a screen point. HitTest brings the layout up to date, asks the canvases
 * from front to back through WidgetAt, and then lets a collider compete by distance with what it
 * found. ScreenToLocal takes the same way from the screen through list space into one rectangle,
 * but updates no layout itself.
 */
#include "platform/widgets/hit_test.h"

#include <algorithm>

#include "platform/engine/camera.h"
#include "platform/engine/collider.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/placement.h"

namespace quor {
namespace {

// Each match replaces the one before, so the last rectangle visited wins. This relies on
// VisitRects going from back to front.
GameObject* WidgetAt(const Canvas& canvas, Vector2 inList) {
    GameObject* frontmost = nullptr;
    VisitRects(canvas, [&](const RectTransform& rect, const Placement& placement) {
        if (placement.blocksRaycasts && std::ranges::any_of(rect.Widgets(), &Widget::CatchesPointer) &&
            (!placement.clip || placement.clip->Contains(inList)) &&
            rect.LocalRect().Contains(placement.ToLocal(inList)))
            frontmost = &rect.gameObject();
    });
    return frontmost;
}

}  // namespace

PointerHit HitTest(Scene& scene, Vector2 screenPoint) {
    UpdateLayout(scene);
    PointerHit hit;
    float nearest = std::numeric_limits<float>::infinity();
    const std::vector<Canvas*> canvases = Canvas::AllShown(scene);
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const std::optional<Vector3> point = (*canvas)->FromScreen(screenPoint);
        // A canvas in the world is passed over when its plane lies no nearer than the widget
        // already found.
        GameObject* widget = point && point->z < nearest ? WidgetAt(**canvas, *point) : nullptr;
        if (!widget) continue;
        hit = {widget, true};
        // A screen canvas ends the search before colliders are tried. After a hit in the world it
        // goes on, as another canvas or a body may be nearer.
        if ((*canvas)->mode != RenderMode::WorldSpace) return hit;
        nearest = point->z;
    }
    if (const Camera* camera = Camera::Main(scene)) {
        const std::optional<RaycastHit> body = Raycast(scene, camera->ScreenPointToRay(screenPoint));
        if (body && body->distance < nearest) return {&body->collider->gameObject(), false};
    }
    return hit;
}

std::optional<Vector2> ScreenToLocal(const RectTransform& rect, Vector2 screenPoint) {
    const Canvas* canvas = rect.gameObject().GetComponentInParent<Canvas>();
    const std::optional<Vector3> inList = canvas ? canvas->FromScreen(screenPoint) : std::nullopt;
    if (!inList) return std::nullopt;
    const Vector2 local = PlacementOf(rect, *canvas).ToLocal(*inList);
    // Coordinates that are not finite count as no point.
    return IsFinite(Vector3(local, 0)) ? std::optional(local) : std::nullopt;
}

}  // namespace quor
