#pragma once

#include <optional>
#include <string>

#include "platform/core/vectors.h"
#include "platform/engine/forward.h"

namespace quor::drive {

struct TapTarget {
    Vector2 point;
    bool isWidget = false;
};

// Where a touch now reaches the widget with that text, else the widget with that name, else the 3D
// object with that name.
std::optional<TapTarget> FindTapTarget(Scene& scene, const std::string& what);

// The middle of a widget, or the origin of a 3D object; nothing without a camera to see it.
std::optional<Vector2> ScreenPointOf(const GameObject& object);

}  // namespace quor::drive
