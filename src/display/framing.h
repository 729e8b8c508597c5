#pragma once

#include <algorithm>
#include <cmath>

#include "platform/core/geometry.h"
#include "platform/engine/camera.h"

namespace quor {

inline float LargestSize(const Bounds& bounds) {
    return std::max({bounds.Size().x, bounds.Size().y, bounds.Size().z});
}

// The distance from which the box's largest size fills the narrower side of the camera's picture:
// on a portrait screen its width, which the height alone would overfill.
inline float FillingDistance(const Camera& camera, const Bounds& bounds) {
    const Vector2 pixels = camera.PixelSize();
    const float narrower =
        std::min(pixels.x / pixels.y, 1.0f) * std::tan(glm::radians(camera.fieldOfView / 2));
    return std::max(LargestSize(bounds), 0.00001f) / (2 * narrower);
}

// Moves the clip planes along, so that a model of any size is drawn whole and without flicker.
inline void ClipAround(Camera& camera, float distance) {
    camera.nearClipPlane = std::max(distance / 100, 0.001f);
    camera.farClipPlane = std::max(distance * 10, 1000.0f);
}

}  // namespace quor
