/*
 * Plays mouse buttons and the wheel as touches, with one gesture at a time. Buttons begin and end
 * drags at once, while the wheel only adds to `notchesLeft`, which Advance spends frame by frame
 * as a pinch. Each gesture starts in Begin and is closed by an Ended or Canceled touch before the
 * next one.
 */
#include "backends/window/mouse_touches.h"

#include <algorithm>
#include <cmath>

namespace quor {
namespace {

constexpr float kDragReach = 40;
constexpr float kPinchReach = 100;
constexpr float kSpreadPerNotch = 1.12f;
// How much of the wheel's remaining turn one frame takes.
constexpr float kEasing = 0.3f;

}  // namespace

void MouseTouches::Press(Button button, Vector2 point) {
    pointer = point;
    // A button takes over from a pinch, but a second button during a drag changes nothing.
    if (gesture == Gesture::Pinch) Cancel();
    if (gesture == Gesture::None) Begin(button == Button::Left ? Gesture::OneFinger : Gesture::TwoFingers);
}

void MouseTouches::Release(Button button, Vector2 point) {
    Move(point);
    if (button == Button::Right && gesture == Gesture::TwoFingers) Cancel();
    if (button != Button::Left || gesture != Gesture::OneFinger) return;
    Queue(TouchPhase::Ended);
    gesture = Gesture::None;
}

void MouseTouches::Move(Vector2 point) {
    pointer = point;
    if (gesture == Gesture::None || gesture == Gesture::Pinch || center == point) return;
    center = point;
    Queue(TouchPhase::Moved);
}

void MouseTouches::Turn(float notches) {
    if (gesture == Gesture::None || gesture == Gesture::Pinch)
        notchesLeft = std::clamp(notchesLeft + notches, -10.0f, 10.0f);
}

void MouseTouches::Advance() {
    if (gesture != Gesture::Pinch) {
        if (notchesLeft != 0) Begin(Gesture::Pinch);
        return;
    }
    // A single notch falls below this after 13 frames, by when the reach has grown from 100 to
    // about 112.
    if (std::abs(notchesLeft) < 0.01f) return Cancel();
    if (reach < kPinchReach / 3 || reach > kPinchReach * 3) {
        // Like a hand, take hold again before the fingers meet or leave the screen.
        Queue(TouchPhase::Canceled);
        // `notchesLeft` is kept, so the next Advance begins a new pinch at the starting reach and
        // carries on.
        gesture = Gesture::None;
        return;
    }
    reach *= std::pow(kSpreadPerNotch, notchesLeft * kEasing);
    notchesLeft *= 1 - kEasing;
    Queue(TouchPhase::Moved);
}

void MouseTouches::Cancel() {
    if (gesture != Gesture::None) Queue(TouchPhase::Canceled);
    gesture = Gesture::None;
    notchesLeft = 0;
}

void MouseTouches::Begin(Gesture next) {
    gesture = next;
    center = pointer;
    reach = next == Gesture::Pinch ? kPinchReach : kDragReach;
    // Turns left over from the wheel must not start a pinch once the drag is over.
    if (next != Gesture::Pinch) notchesLeft = 0;
    Queue(TouchPhase::Began);
}

void MouseTouches::Queue(TouchPhase phase) {
    // Uses the current `gesture` to choose the fingers, so callers queue the last phase before
    // they reset it.
    if (gesture == Gesture::OneFinger) return input.QueueTouch(0, phase, center);
    input.QueueTouch(0, phase, center - Vector2(reach, 0));
    input.QueueTouch(1, phase, center + Vector2(reach, 0));
}

}  // namespace quor
