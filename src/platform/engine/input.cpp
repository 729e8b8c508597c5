/*
 * Turns queued touch and key events into what one frame shows. BeginFrame first ages the touches
 * of the last frame, then passes queued events to Apply in order until one has to wait, and last
 * takes keys up to the first back key. Whatever is left stays queued for later frames.
 */
#include "platform/engine/input.h"

#include <algorithm>

namespace quor {

bool Input::BackPressed() const {
    return !keyStrokes.empty() && keyStrokes.back() == KeyStroke(Key::Back);
}

void Input::QueueTouch(int fingerId, TouchPhase phase, Vector2 position) {
    queuedTouches.push_back({fingerId, phase, position});
}

void Input::BeginFrame(Vector2 screenSize) {
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    while (!queuedTouches.empty() && Apply(queuedTouches.front())) queuedTouches.pop_front();
    // At least 1, so that an empty screen cannot cause a division by zero. On a 1080 x 1920 screen
    // a drag of 108 pixels gives 18.
    const float shorterSide = std::max(1.0f, std::min(screenSize.x, screenSize.y));
    pointerAxes = touches.empty() ? Vector2() : touches.front().deltaPosition * (180 / shorterSide);

    // Each press of the back key gets a frame of its own.
    keyStrokes.clear();
    while (!queuedKeys.empty() && !BackPressed()) {
        keyStrokes.push_back(std::move(queuedKeys.front()));
        queuedKeys.pop_front();
    }
}

bool Input::Apply(const Touch& event) {
    const auto touch = std::find_if(touches.begin(), touches.end(),
                                    [&](const Touch& down) { return down.fingerId == event.fingerId; });
    if (touch == touches.end()) {
        if (event.phase == TouchPhase::Began) touches.push_back(event);
        return true;
    }
    // A new or ended touch keeps its phase for the whole frame. The event then blocks the queue,
    // so later events of other fingers wait too and order is kept.
    if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
    if (touch->phase == TouchPhase::Moved && event.IsOver()) return false;
    if (event.phase == TouchPhase::Began) return true;
    if (event.IsOver() || event.position != touch->position) touch->phase = event.phase;
    // Several moves in one frame add up: x from 10 to 14 to 20 gives 10.
    touch->deltaPosition += event.position - touch->position;
    touch->position = event.position;
    return true;
}

}  // namespace quor
