#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/engine/game_object.h"
#include "platform/widgets/forward.h"
#include "platform/widgets/layout_types.h"

namespace quor {

// An object's rectangle within its parent's; y is up. The anchors are fractions of the parent's
// rectangle, the offsets lead from them to the corners, and the object's transform sits at the
// pivot; moving the transform moves the rectangle. It starts as 100 x 100 in the parent's centre.
//
// Sizes follow anchors at once. Layout groups and fitters act after the frame's updates, or at UpdateLayout.
class RectTransform final : public Component {
public:
    // The object's rectangle, added when it has none.
    static RectTransform& Of(GameObject& object) { return object.GetOrAddComponent<RectTransform>(); }

    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    Vector2 Pivot() const { return pivot; }
    Vector2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    // The same placement said differently: the pivot's distance from its point between the anchors,
    // and how much larger the rectangle is than the anchors' span.
    Vector2 AnchoredPosition() const;
    Vector2 SizeDelta() const { return sizeDelta; }

    Vector2 Size() const { return size; }
    // In the object's own space.
    Rect LocalRect() const { return {-size * pivot, size}; }

    // These two keep the anchored position and the size delta.
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);
    void SetOffsets(Vector2 min, Vector2 max);
    void SetAnchoredPosition(Vector2 position);
    void SetSizeDelta(Vector2 delta);
    // With the anchors as they are.
    void SetSize(LayoutAxis axis, float length);

    // Covers the parent but for `insets`.
    void Fill(Insets insets = {});
    // Puts its own `point` on the same point of the parent, moved by `offset`.
    void Pin(Vector2 point, Vector2 newSize, Vector2 offset = {});
    // Along one axis: that long, and that far from the parent's left or top edge.
    void SetSpan(LayoutAxis axis, float inset, float length);

    // For widgets and layout groups.
    const std::vector<Widget*>& Widgets() const { return widgets; }  // the active and enabled ones
    const LayoutElement* Element() const { return element; }
    RectTransform* ParentRect() const { return parent; }
    LayoutSize Measure(LayoutAxis axis);
    // What the layout depends on has changed.
    void InvalidateLayout();

private:
    friend Canvas;
    friend LayoutElement;
    friend Widget;
    friend class LayoutQueue;

    void OnAdded() override;
    void OnEnable() override { InvalidateLayout(); }
    void OnDisable() override { InvalidateLayout(); }
    void OnParentChanged() override;
    void OnChildrenChanged() override { InvalidateLayout(); }
    void OnDestroy() override;

    template <class Visit>
    void ForEachChild(const Visit& visit) const;
    void AdoptMove();
    void Refresh();
    void Invalidate(LayoutAxis axis, bool measure);
    void Arrange(LayoutAxis axis);

    Vector2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
    Vector2 anchoredPosition, sizeDelta{100};
    Vector2 size;
    Vector2 placedAt;                   // the local position that the above came to
    std::optional<Vector2> screenSize;  // of a screen canvas, which places itself
    RectTransform* parent = nullptr;
    std::vector<Widget*> widgets;
    const LayoutElement* element = nullptr;
    std::array<std::optional<LayoutSize>, 2> measured;
    std::array<bool, 2> arranged{};
    bool queued = false;
};

// A new child of `parent` with a rectangle that fills it.
GameObject& CreateRectChild(GameObject& parent, std::string name);

// Lays out now whatever has changed, for code that must read the result within the frame.
void UpdateLayout(Scene& scene);

}  // namespace quor
