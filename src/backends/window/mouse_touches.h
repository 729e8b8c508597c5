#pragma once

#include "platform/engine/input.h"

namespace quor {

// Turns the mouse into fingers: the left button is one, the right button two side by side, and the
// wheel two that pinch. Points are pixels from the bottom left.
class MouseTouches {
public:
    enum class Button { Left, Right };

    explicit MouseTouches(Input& input) : input(input) {}

    void Press(Button button, Vector2 point);
    void Release(Button button, Vector2 point);
    void Move(Vector2 point);
    // Notches away from the user spread the fingers.
    void Turn(float notches);
    // Once a frame: moves a pinch on, and ends it when the wheel has come to rest.
    void Advance();
    // Lifts every finger without a click.
    void Cancel();

    Vector2 Pointer() const { return pointer; }

private:
    enum class Gesture { None, OneFinger, TwoFingers, Pinch };

    void Begin(Gesture next);
    void Queue(TouchPhase phase);

    Input& input;
    Gesture gesture = Gesture::None;
    Vector2 pointer;
    Vector2 center;
    float reach = 0;  // of each of two fingers from the centre
    float notchesLeft = 0;
};

}  // namespace quor
