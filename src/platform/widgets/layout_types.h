#pragma once

#include "platform/core/vectors.h"

namespace quor {

// Indexes a Vector2.
enum LayoutAxis { kHorizontal, kVertical };

// Points of a rectangle, as fractions from its bottom left: for anchors, pivots and alignments.
namespace anchor {
inline constexpr Vector2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vector2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vector2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

struct Insets {
    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
    constexpr Insets(float left, float top, float right, float bottom) : min(left, bottom), max(right, top) {}

    Vector2 Total() const { return min + max; }

    Vector2 min, max;  // at the bottom left and at the top right
};

// What a rectangle asks of its layout group along one axis.
struct LayoutSize {
    float min = 0;
    float preferred = 0;
    float flexible = 0;  // its share of the room that is left over
};

}  // namespace quor
