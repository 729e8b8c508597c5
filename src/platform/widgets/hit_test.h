#pragma once

#include <optional>

#include "platform/engine/game_object.h"
#include "platform/widgets/forward.h"

namespace quor {

// What a touch lands on.
struct PointerHit {
    GameObject* object = nullptr;
    bool isWidget = false;
};

// The frontmost widget of a screen canvas at that point; else the nearer of a widget in the world
// and a collider, as the main camera sees them.
PointerHit HitTest(Scene& scene, Vector2 screenPoint);

// The point of the rectangle's plane, in its own space, under a screen point.
std::optional<Vector2> ScreenToLocal(const RectTransform& rect, Vector2 screenPoint);

// The nearest object, from `start` upwards, with an active and enabled component that is a Handler.
template <class Handler>
GameObject* FindHandler(GameObject* start) {
    for (; start; start = start->Parent()) {
        for (const auto& component : start->Components()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return start;
        }
    }
    return nullptr;
}

}  // namespace quor
