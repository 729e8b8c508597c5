#pragma once

#include "platform/core/errors.h"
#include "platform/engine/engine.h"
#include "platform/widgets/queries.h"

// Real, hit-tested touches; each runs the frames that it takes. The scene needs an EventSystem.
namespace quor::test {

inline void TouchAt(TouchPhase phase, Vector2 point) {
    Engine::Current().input.QueueTouch(0, phase, point);
    Engine::Current().Step(1.0 / 60);
}

inline void TapAt(Vector2 point) {
    TouchAt(TouchPhase::Began, point);
    TouchAt(TouchPhase::Ended, point);
}

// Throws Error when the widget is missing, unseen, covered or locked.
inline void TapOn(GameObject* widget) {
    const auto point = TapPointOf(Require(widget));
    if (!point) throw Error(widget->name + " cannot be tapped");
    TapAt(*point);
}

inline void DragAcross(Vector2 from, Vector2 to) {
    TouchAt(TouchPhase::Began, from);
    for (const float share : {0.2f, 0.6f, 1.0f}) TouchAt(TouchPhase::Moved, glm::mix(from, to, share));
    TouchAt(TouchPhase::Ended, to);
}

}  // namespace quor::test
