/*
 * Turns anchors, pivot, anchored position and size delta into a local position and a size. The
 * setters change the stored values and go through Refresh, which writes the transform and passes a
 * change of size on to the children. What concerns layout climbs to the root through Invalidate,
 * which queues the root; Arrange works down from there, one axis at a time. A transform moved from
 * outside is noticed by comparing it with placedAt, so AdoptMove has to run before either is
 * overwritten.
 */
#include "platform/widgets/rect_transform.h"

#include <algorithm>

#include "platform/engine/scene.h"
#include "platform/widgets/layout_element.h"
#include "platform/widgets/layout_queue.h"

namespace quor {
namespace {

// One that is about to be destroyed no longer counts.
RectTransform* RectOf(const GameObject* object) {
    RectTransform* rect = object ? object->GetComponent<RectTransform>() : nullptr;
    return rect && rect->Enabled() ? rect : nullptr;
}

Vector2 FiniteOrZero(Vector2 value) {
    return {std::isfinite(value.x) ? value.x : 0, std::isfinite(value.y) ? value.y : 0};
}

}  // namespace

template <class Visit>
void RectTransform::ForEachChild(const Visit& visit) const {
    const GameObject& object = gameObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (RectTransform* child = RectOf(&object.Child(i))) visit(*child);
    }
}

// Whatever the transform has moved since placedAt was written counts as part of the anchored
// position. A screen canvas is left out, since its transform is not placed from here.
Vector2 RectTransform::AnchoredPosition() const {
    return anchoredPosition + (screenSize ? Vector2() : Vector2(transform().LocalPosition()) - placedAt);
}

void RectTransform::AdoptMove() {
    anchoredPosition = AnchoredPosition();
    placedAt = transform().LocalPosition();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(Vector2 value) {
    if (std::exchange(pivot, value) == value) return;
    Refresh();
    // The pivot shifts the origin of LocalRect even if the size stays the same, and Refresh alone
    // would then not reach the children.
    ForEachChild([](RectTransform& child) { child.Refresh(); });
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    sizeDelta = max - min;
    SetAnchoredPosition(min + sizeDelta * pivot);
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    AdoptMove();
    anchoredPosition = position;
    Refresh();
}

void RectTransform::SetSizeDelta(Vector2 delta) {
    sizeDelta = delta;
    Refresh();
}

void RectTransform::SetSize(LayoutAxis axis, float length) {
    AdoptMove();
    // With anchors 0 and 1 in a parent 400 long, a length of 100 gives a delta of 100 - 400 =
    // -300.
    sizeDelta[axis] = length - (parent ? parent->size[axis] * (anchorMax - anchorMin)[axis] : 0);
    Refresh();
}

void RectTransform::Fill(Insets insets) {
    anchorMin = Vector2(0);
    anchorMax = Vector2(1);
    SetOffsets(insets.min, -insets.max);
}

void RectTransform::Pin(Vector2 point, Vector2 newSize, Vector2 offset) {
    anchorMin = anchorMax = point;
    sizeDelta = newSize;
    SetPivot(point);
    SetAnchoredPosition(offset);
}

void RectTransform::SetSpan(LayoutAxis axis, float inset, float length) {
    AdoptMove();
    anchorMin[axis] = anchorMax[axis] = anchor::kTopLeft[axis];
    sizeDelta[axis] = length;
    // Measured from the top with y up: inset 10, length 30 and pivot 0.5 give -10 - 30 + 15 = -25,
    // so the top edge lies at -10.
    anchoredPosition[axis] = (axis == kHorizontal ? inset : -inset - length) + length * pivot[axis];
    Refresh();
}

void RectTransform::Refresh() {
    AdoptMove();
    const Rect around = parent ? parent->LocalRect() : Rect();
    const Vector2 span = around.size * (anchorMax - anchorMin);
    if (!screenSize) {
        placedAt = FiniteOrZero(around.position + around.size * anchorMin + span * pivot + anchoredPosition);
        transform().SetLocalPosition({placedAt, transform().LocalPosition().z});
    }
    const Vector2 before = std::exchange(size, screenSize.value_or(FiniteOrZero(span + sizeDelta)));
    // Children are placed relative to this rectangle, so a change of position alone does not
    // concern them.
    if (size == before) return;
    // A width decides how text wraps, and so the height that is asked for.
    if (size.x != before.x) Invalidate(kHorizontal, false);
    Invalidate(kVertical, size.x != before.x);
    // A group that does not control its children's sizes asks for room by them.
    if (parent && std::ranges::any_of(parent->widgets, &Widget::ReadsChildSizes)) parent->InvalidateLayout();
    ForEachChild([](RectTransform& child) { child.Refresh(); });
}

void RectTransform::OnAdded() {
    parent = RectOf(gameObject().Parent());
    Refresh();
    ForEachChild([](RectTransform& child) { child.OnParentChanged(); });
}

// The place among the anchors is kept, whatever the transform was told to keep.
void RectTransform::OnParentChanged() {
    parent = RectOf(gameObject().Parent());
    // The position under the new parent is the starting point, so the change of parent is not
    // mistaken for a move.
    placedAt = transform().LocalPosition();
    Refresh();
    InvalidateLayout();
}

void RectTransform::OnDestroy() {
    // Disabled first, so that RectOf stops finding it and OnDisable can still reach the ancestors
    // through parent.
    SetEnabled(false);
    parent = nullptr;
    ForEachChild([](RectTransform& child) { child.parent = nullptr; });
}

void RectTransform::InvalidateLayout() {
    Invalidate(kHorizontal, true);
    Invalidate(kVertical, true);
}

void RectTransform::Invalidate(LayoutAxis axis, bool measure) {
    // Every ancestor is marked, since Arrange stops at a rectangle that still counts as arranged
    // and would not get down to this one.
    for (RectTransform* rect = this; rect; rect = rect->parent) {
        rect->arranged[axis] = false;
        if (measure) rect->measured[axis].reset();
        if (!rect->parent && !rect->queued && !rect->IsDestroyed())
            rect->scene().Shared<LayoutQueue>().Add(*rect);
    }
}

LayoutSize RectTransform::Measure(LayoutAxis axis) {
    if (measured[axis]) return *measured[axis];
    LayoutSize wish;
    // A given size spares measuring the content, and so shaping text that may never be seen.
    if (!element || !element->Along(axis).preferred) {
        for (Widget* widget : widgets) {
            const LayoutSize own = widget->Measure(axis);
            wish = {std::max(wish.min, own.min), std::max(wish.preferred, own.preferred)};
        }
    }
    if (element) wish = element->Along(axis).Override(wish);
    return *(measured[axis] = wish);
}

void RectTransform::Arrange(LayoutAxis axis) {
    if (arranged[axis] || !gameObject().ActiveInHierarchy()) return;
    ++scene().Shared<LayoutQueue>().arrangements;
    for (Widget* widget : widgets) widget->FitSelf(axis);
    for (Widget* widget : widgets) widget->ArrangeChildren(axis);
    ForEachChild([axis](RectTransform& child) { child.Arrange(axis); });
    // Set last, because sizing the children may have called Invalidate on them, which clears this
    // flag on its way up.
    arranged[axis] = true;
    // The children have had their turn by now, so a widget such as ScrollView can react to its
    // content's new height.
    if (axis == kVertical) {
        for (Widget* widget : widgets) widget->OnLaidOut();
    }
}

GameObject& CreateRectChild(GameObject& parent, std::string name) {
    GameObject& child = parent.CreateChild(std::move(name));
    child.AddComponent<RectTransform>().Fill();
    return child;
}

}  // namespace quor
