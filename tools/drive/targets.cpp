/*
 * Turns a text or an object name into a screen point that a touch can reach. FindTapTarget lists
 * widgets by text, then objects by name, and takes the first for which TapPointOf gives a point.
 * Failing that, it projects sample points from the boxes of the named objects and puts each to a
 * hit test. The answer holds only for the scene as it stands, so a caller that waits for a target
 * must ask again after each frame.
 */
#include "drive/targets.h"

#include <algorithm>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/collider.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scene.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/hit_test.h"
#include "platform/widgets/pointer_handlers.h"
#include "platform/widgets/queries.h"

namespace quor::drive {
namespace {

std::vector<GameObject*> ObjectsNamed(Scene& scene, const std::string& name) {
    std::vector<GameObject*> named;
    for (const GameObject* root : scene.Roots()) {
        root->ForEach(Inactive::Skip, [&](GameObject& object) {
            if (object.name == name) named.push_back(&object);
        });
    }
    return named;
}

// Tries points all over the box, the middle first, since a shape may be hollow or partly covered.
template <class Test>
std::optional<Vector2> PointIn(const Bounds& box, const Camera& camera, const Test& test) {
    constexpr float kFractions[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    for (int i = 0; i < 125; ++i) {
        // Reads i as three base-5 digits, x fastest: 0 is the centre, 1 moves x to 0.3, and 124 is
        // 0.9 on each axis.
        const Vector3 fraction(kFractions[i % 5], kFractions[i / 5 % 5], kFractions[i / 25]);
        const Vector3 point = camera.WorldToScreenPoint(box.min + box.Size() * fraction);
        // A point behind the camera can still project into the picture, so depth is checked as
        // well. The hit test comes last and runs only for points on the screen.
        if (point.z > 0 && Rect{{}, camera.PixelSize()}.Contains(point) && test(point)) return point;
    }
    return std::nullopt;
}

std::optional<Vector2> PointOnBody(const GameObject& object) {
    const Camera* camera = Camera::Main(object.scene());
    if (!camera || object.IsHiddenInHierarchy()) return std::nullopt;

    const std::vector<Collider*> colliders = object.GetComponentsInChildren<Collider>();
    std::vector<Bounds> boxes;
    for (const Collider* collider : colliders)
        boxes.push_back(collider->LocalBounds().Transformed(collider->transform().LocalToWorld()));
    // Renderer boxes follow the collider boxes, so that places a touch can actually hit are tried
    // first.
    for (const Renderer* renderer : object.GetComponentsInChildren<Renderer>())
        boxes.push_back(renderer->WorldBounds());

    // What has no collider can still be touched; the touch then lands on whatever is there.
    const auto reaches = [&](Vector2 point) {
        const PointerHit hit = HitTest(object.scene(), point);
        return colliders.empty() ? !hit.isWidget : hit.object && hit.object->IsChildOf(object);
    };
    for (const Bounds& box : boxes) {
        if (auto point = PointIn(box, *camera, reaches)) return point;
    }
    return std::nullopt;
}

}  // namespace

std::optional<TapTarget> FindTapTarget(Scene& scene, const std::string& what) {
    std::vector<GameObject*> widgets;
    for (const VisibleText& shown : VisibleTexts(scene)) {
        // The whole text must match. Inserting at the front means the text listed last is tried
        // first.
        if (shown.text == what) widgets.insert(widgets.begin(), shown.object);
    }
    // A heading may read the same as the button that is meant.
    const auto controls = std::ranges::stable_partition(widgets, FindHandler<PointerClickHandler>);
    // The returned range is the tail, the texts without a click handler. It is dropped if at least
    // one text has a handler; otherwise all of them stay candidates.
    if (controls.begin() != widgets.begin()) widgets.erase(controls.begin(), controls.end());

    const std::vector<GameObject*> named = ObjectsNamed(scene, what);
    widgets.insert(widgets.end(), named.begin(), named.end());
    for (GameObject* widget : widgets) {
        if (const auto point = TapPointOf(*widget)) return TapTarget{*point, true};
    }
    for (const GameObject* object : named) {
        if (const auto point = PointOnBody(*object)) return TapTarget{*point, false};
    }
    return std::nullopt;
}

std::optional<Vector2> ScreenPointOf(const GameObject& object) {
    if (const std::optional<Rect> rect = ScreenRectOf(object)) return rect->Center();
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    // On such a canvas positions are already in screen units and need no camera.
    if (canvas && canvas->mode != RenderMode::WorldSpace) return object.transform().Position();
    const Camera* camera = Camera::Main(object.scene());
    if (!camera) return std::nullopt;
    return camera->WorldToScreenPoint(object.transform().Position());
}

}  // namespace quor::drive
