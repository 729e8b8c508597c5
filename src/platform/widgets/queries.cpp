/*
 * Answers what can be seen and tapped in a scene, in screen pixels. VisibleTexts and ScreenRectOf
 * bring the layout up to date before they read placements, and OnScreen then cuts each box to its
 * clip and to the screen. TapPointOf starts from that rectangle and tries points with HitTest, so
 * that covered spots are passed over. The last two queries run no layout themselves.
 */
#include "platform/widgets/queries.h"

#include <algorithm>

#include "platform/engine/enabled_set.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/hit_test.h"
#include "platform/widgets/placement.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/selectable.h"
#include "platform/widgets/text.h"

namespace quor {
namespace {

std::optional<Rect> OnScreen(const Canvas& canvas, const Placement& placement, const Rect& local) {
    const std::optional<Rect> box = placement.alpha > 0 ? placement.VisibleBoxOf(local) : std::nullopt;
    if (!box) return std::nullopt;
    const Vector2 screen = Engine::Current().device.screen.Size();
    Vector2 min(kUnlimited), max(-kUnlimited);
    // All four corners are needed, as a canvas in the world may appear turned or in perspective.
    for (const Vector2& corner :
         {anchor::kBottomLeft, anchor::kBottomRight, anchor::kTopLeft, anchor::kTopRight}) {
        const std::optional<Vector2> point = canvas.ToScreen(box->position + box->size * corner);
        // A single corner without a screen point makes the whole box count as not shown.
        if (!point) return std::nullopt;
        min = glm::min(min, *point);
        max = glm::max(max, *point);
    }
    // The screen serves as a clip here: a box from x -20 to 50 is cut to 0 to 50, and one wholly
    // outside gives nothing.
    return Placement{.clip = Rect{{}, screen}}.VisibleBoxOf({min, max - min});
}

bool TakesInput(const GameObject& object) {
    const Selectable* control = object.GetComponent<Selectable>();
    const ScrollView* list = object.GetComponentInParent<ScrollView>();
    // A press on a moving list can catch the list and become a drag, which is no click.
    return (!control || control->IsInteractable()) && (!list || !list->IsMoving());
}

}  // namespace

std::vector<VisibleText> VisibleTexts(Scene& scene) {
    UpdateLayout(scene);
    std::vector<VisibleText> texts;
    for (const Canvas* canvas : Canvas::AllShown(scene)) {
        VisitRects(*canvas, [&](const RectTransform& rect, const Placement& placement) {
            for (Widget* widget : rect.Widgets()) {
                auto* text = dynamic_cast<Text*>(widget);
                if (text && !text->PlainText().empty() && text->color.a > 0 &&
                    OnScreen(*canvas, placement, text->TextBox()))
                    texts.push_back({text->PlainText(), &rect.gameObject()});
            }
        });
    }
    return texts;
}

std::optional<Rect> ScreenRectOf(const GameObject& object) {
    const auto* rect = object.GetComponent<RectTransform>();
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    // PlacementOf does not check for inactive or hidden objects, which VisitRects passes over, so
    // that is done here.
    if (!rect || !canvas || !canvas->Enabled() || !object.ActiveInHierarchy() || object.IsHiddenInHierarchy())
        return std::nullopt;
    UpdateLayout(object.scene());
    return OnScreen(*canvas, PlacementOf(*rect, *canvas), rect->LocalRect());
}

std::optional<Vector2> TapPointOf(GameObject& object) {
    const std::optional<Rect> box = ScreenRectOf(object);
    // The handler may sit further up, as when a label lies in a button; then it is the handler
    // that must take input.
    GameObject* control = FindHandler<PointerClickHandler>(&object);
    if (!box || !TakesInput(control ? *control : object)) return std::nullopt;

    // The middle may be covered, as that of a dialog's backdrop is.
    constexpr float kFractions[] = {0.5f, 0.25f, 0.75f, 0.04f, 0.96f};
    // The middle comes first, then the quarters, then points near the edges: a box 200 wide at x
    // 100 is tried at 200, 150, 250, 108 and 292, for each of five heights.
    for (const float y : kFractions) {
        for (const float x : kFractions) {
            const Vector2 point = box->position + box->size * Vector2(x, y);
            GameObject* hit = HitTest(object.scene(), point).object;
            if (FindHandler<PointerClickHandler>(hit) != control) continue;
            // Without a click handler on either side, the point counts if the hit is nothing,
            // something below the object, something without a rectangle, an ancestor, or an object
            // whose parent is also above this one. A hit deeper in another branch means that the
            // object is covered.
            if (control || !hit || hit->IsChildOf(object) || !hit->GetComponent<RectTransform>() ||
                (hit->Parent() && object.IsChildOf(*hit->Parent())))
                return point;
        }
    }
    return std::nullopt;
}

bool IsAnyGroupFading(Scene& scene) {
    return std::ranges::any_of(scene.Shared<EnabledSet<CanvasGroup>>().All(), &CanvasGroup::IsFading);
}

ScrollView* ScrollViewAt(Scene& scene, Vector2 screenPoint) {
    const GameObject* dragged = FindHandler<DragHandler>(HitTest(scene, screenPoint).object);
    // Null when the nearest drag handler is not a scroll view, even if a list lies further up,
    // since that handler would take the drag.
    return dragged ? dragged->GetComponent<ScrollView>() : nullptr;
}

}  // namespace quor
