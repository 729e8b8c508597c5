/*
 * Paints a faint full ring and, over it, an arc whose place and length come from the game time
 * alone, so no state is kept between frames.
 */
#include "ui/panels/kit/spinner.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/widgets/painter.h"

namespace quor::kit {

void SpinnerArc::Paint(Painter& painter) {
    const Rect area = rectTransform().LocalRect();
    const float side = std::min(area.size.x, area.size.y), thickness = side / 10;
    painter.Fill({.rect = {area.Center() - side / 2, Vector2(side)},
                  .color = color.WithAlpha(0.16f),
                  .radius = side,
                  .border = thickness});

    // The arc is a string of overlapping dots.
    constexpr float kRadiansPerDot = 0.04f;
    const double time = Engine::Current().Time().time;
    // The sweep swings between 0.8 and 4 radians around a middle at -time * 6, so the arc turns
    // steadily while both ends move.
    const double sweep = 2.4 + 1.6 * std::sin(time * 3.2), start = -time * 6 - sweep / 2;
    for (double angle = start; angle < start + sweep; angle += kRadiansPerDot) {
        // For a side of 100, dots 10 wide sit on a radius of 45 and so reach from 40 to 50.
        const Vector2 center =
            area.Center() + Vector2(std::cos(angle), std::sin(angle)) * (side - thickness) / 2.0f;
        painter.Fill(
            {.rect = {center - thickness / 2, Vector2(thickness)}, .color = color, .radius = thickness});
    }
}

}  // namespace quor::kit
