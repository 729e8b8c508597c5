#pragma once

#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/vectors.h"

namespace quor {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Screen points are pixels from the bottom left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 deltaPosition;  // since the last frame

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

enum class Key { Back, Backspace, Delete, Left, Right, Home, End, Enter, Tab };

// A key, or a piece of typed UTF-8 text.
using KeyStroke = std::variant<Key, std::string>;

// What the user does in this frame. The window or a driver queues events; each frame takes as
// many as it can show, so a touch that begins and ends between two frames is still seen twice.
class Input {
public:
    // In the order in which they began.
    const std::vector<Touch>& Touches() const { return touches; }
    // The first touch's movement in this frame, scaled so that the screen's shorter side is 180.
    Vector2 PointerAxes() const { return pointerAxes; }
    const std::vector<KeyStroke>& KeyStrokes() const { return keyStrokes; }
    bool BackPressed() const;

    // The phase is Began, Moved, Ended or Canceled. Events that make no sense for the finger are dropped.
    void QueueTouch(int fingerId, TouchPhase phase, Vector2 position);
    void QueueKey(KeyStroke stroke) { queuedKeys.push_back(std::move(stroke)); }
    bool HasQueuedEvents() const { return !queuedTouches.empty() || !queuedKeys.empty(); }

    void BeginFrame(Vector2 screenSize);

private:
    // False when the event must wait for the next frame.
    bool Apply(const Touch& event);

    std::deque<Touch> queuedTouches;
    std::deque<KeyStroke> queuedKeys;
    std::vector<Touch> touches;
    std::vector<KeyStroke> keyStrokes;
    Vector2 pointerAxes;
};

}  // namespace quor
