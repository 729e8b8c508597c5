#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/widgets/forward.h"

// What the screen shows, for the window and for whoever drives the app.
namespace quor {

struct VisibleText {
    std::string text;  // without tags
    GameObject* object = nullptr;
};

// Back to front: the texts that are not empty, switched off, faded out, clipped away or off the
// screen. One that is merely covered counts.
std::vector<VisibleText> VisibleTexts(Scene& scene);

// The part of the screen that a widget's rectangle takes, in pixels; nothing when it is not seen.
std::optional<Rect> ScreenRectOf(const GameObject& object);

// A screen point at which a touch reaches the control that the widget is or belongs to (else the
// widget itself). Nothing while it is unseen, covered, locked or in a list that is moving.
std::optional<Vector2> TapPointOf(GameObject& object);

bool IsAnyGroupFading(Scene& scene);

// The scroll view that a touch at that point would drag, or null.
ScrollView* ScrollViewAt(Scene& scene, Vector2 screenPoint);

}  // namespace quor
