#pragma once

#include <string>
#include <vector>

#include "platform/widgets/event_system.h"
#include "support/screen/screen_test.h"

namespace quor::test {

// A ScreenTest with an event system and a finger. Every event takes a frame.
class TouchTest : public ScreenTest {
protected:
    void Finger(TouchPhase phase, Vector2 point);
    void Tap(Vector2 point);
    // Throws Error when no touch would reach the widget.
    void Tap(GameObject& widget);
    // Comes down, moves in that many frames and stays down.
    void Drag(Vector2 from, Vector2 to, int frames = 10);

    std::vector<std::string> Texts() const;

    EventSystem& events = scene().CreateObject("EventSystem").AddComponent<EventSystem>();
};

}  // namespace quor::test
