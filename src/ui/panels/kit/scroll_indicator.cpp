/*
 * Draws a bar whose length shows how much of the list is in sight and whose place follows the
 * scroll position, or nothing when there is no view or no range.
 */
#include "ui/panels/kit/scroll_indicator.h"

#include <algorithm>

#include "platform/widgets/painter.h"
#include "ui/panels/theme.h"

namespace quor::kit {

void ScrollIndicator::Paint(Painter& painter) {
    constexpr float kWidth = 3;
    if (!view || view->Range() == 0) return;
    const Rect area = rectTransform().LocalRect();
    const float track = area.size.y - 2 * theme::kSpaceXS;
    // With height and range both 640, the track is 632 and the bar 316; a very long list stops at
    // kSpaceXXL.
    const float length = std::max(theme::kSpaceXXL, track * area.size.y / (area.size.y + view->Range()));
    const float rise = (track - length) * std::clamp(view->VerticalNormalizedPosition(), 0.0f, 1.0f);
    const Vector2 corner(area.Max().x - kWidth - theme::kSpaceXS, area.position.y + theme::kSpaceXS + rise);
    painter.Fill({.rect = {corner, {kWidth, length}},
                  .color = theme::kTextMuted.WithAlpha(view->IsMoving() ? 0.7f : 0.25f),
                  .radius = kWidth});
}

}  // namespace quor::kit
