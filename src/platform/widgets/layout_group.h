#pragma once

#include <vector>

#include "platform/widgets/widget.h"

namespace quor {

// Left to right, top to bottom, or one over the other.
enum class LayoutDirection { Row, Column, Stack };

enum class ChildSize {
    Own,        // as the child's rectangle has it
    Preferred,  // as the child asks: less when room is short, more when it is flexible
    Expand,     // as if every child were flexible
};

struct LayoutSettings {
    LayoutDirection direction = LayoutDirection::Column;
    ChildSize widths = ChildSize::Preferred;
    ChildSize heights = ChildSize::Preferred;
    Insets padding;
    float spacing = 0;
    Vector2 alignment = anchor::kTopLeft;  // where the children go when they leave room
};

// Places the active children that have a rectangle, and asks for the room that they need.
class LayoutGroup final : public Widget {
public:
    explicit LayoutGroup(LayoutSettings settings = {}) : settings(settings) {}

    const LayoutSettings& Settings() const { return settings; }
    void SetSettings(LayoutSettings value);

    LayoutSize Measure(LayoutAxis axis) override;
    void ArrangeChildren(LayoutAxis axis) override;
    bool ReadsChildSizes() const override;
    bool ConfinesChildren() const override { return true; }

private:
    std::vector<RectTransform*> Members() const;
    ChildSize Sizing(LayoutAxis axis) const {
        return axis == kHorizontal ? settings.widths : settings.heights;
    }
    bool RunsAlong(LayoutAxis axis) const;
    LayoutSize WishOf(RectTransform& child, LayoutAxis axis) const;
    float InsetFor(LayoutAxis axis, float spare) const;
    void LineUp(LayoutAxis axis, float room) const;
    void AlignAcross(LayoutAxis axis, float room) const;

    LayoutSettings settings;
};

}  // namespace quor
