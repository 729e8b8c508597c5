#pragma once

#include "platform/core/event.h"
#include "platform/core/vectors.h"
#include "platform/engine/component.h"

// The two components that watch the whole screen for all graphs of a scene. They see through widgets.
// Screen points are pixels from the bottom left.
namespace quor {

struct TouchInfo {
    Handle<GameObject> gameObject;  // the collider under the touch, if any
    Vector2 position;
    float fingerIndex = -1;  // its place among this frame's touches
    float time = 0;          // real seconds since the app started, not game time
};

class OnTouchMonoTrigger final : public Component {
public:
    using TouchEvent = Event<const TouchInfo&>;

    // The scene's first active one, else a new one.
    static OnTouchMonoTrigger& Of(Scene& scene);

    TouchEvent onTouchBegan, onTouchMoved, onTouchEnded;

private:
    void Update() override;
};

// Follows a finger while it is the only one.
class OnSwipeMonoTrigger final : public Component {
public:
    struct SwipeInfo {
        Vector2 from, to;
        Handle<GameObject> gameObject;  // the collider under `from`, if any
        float duration = 0;
    };

    // The scene's first active one, else a new one.
    static OnSwipeMonoTrigger& Of(Scene& scene);

    Event<const SwipeInfo&> OnSwipe;
    // Frames in which the finger rests do not count.
    float maxSwipeDuration = 0.5f;

private:
    void Update() override;

    Vector2 firstTouch;
    double downTime = 0;
    Handle<GameObject> hitGO;
};

// Writes the object's name to the engine log, if there is an object.
void LogHit(const Handle<GameObject>& object);

}  // namespace quor
