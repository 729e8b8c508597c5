/*
 * Sizes an object by its content or by a ratio of width to height, through hooks called once per
 * axis.
 */
#include "platform/widgets/fitters.h"

#include <algorithm>

namespace quor {

void ContentSizeFitter::FitSelf(LayoutAxis axis) {
    if (axis == fitted) rectTransform().SetSize(axis, rectTransform().Measure(axis).preferred);
}

void AspectRatioFitter::SetRatio(float value) {
    // The range is tested first, so a refused value never reaches the exchange.
    if (value > 0 && std::isfinite(value) && std::exchange(ratio, value) != value)
        rectTransform().InvalidateLayout();
}

LayoutSize AspectRatioFitter::Measure(LayoutAxis axis) {
    if (mode != Mode::AskForHeight || axis != kVertical) return {};
    return {0, rectTransform().Size().x / ratio};
}

void AspectRatioFitter::FitSelf(LayoutAxis axis) {
    RectTransform& rect = rectTransform();
    if (mode == Mode::AskForHeight || axis != kVertical || !rect.ParentRect()) return;
    const Vector2 room = rect.ParentRect()->Size();
    // In a room of 200 by 100 at ratio 1, FitInParent gives 100 by 100 and EnvelopeParent 200 by
    // 200.
    const float width =
        mode == Mode::FitInParent ? std::min(room.x, room.y * ratio) : std::max(room.x, room.y * ratio);
    // Stretched, it hears of every change of its parent's size.
    rect.SetAnchors(Vector2(0), Vector2(1));
    rect.SetAnchoredPosition({});
    // With stretched anchors the delta is size minus room, here (-100, 0) for FitInParent.
    rect.SetSizeDelta(Vector2(width, width / ratio) - room);
}

}  // namespace quor
