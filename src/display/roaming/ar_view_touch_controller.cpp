/*
 * Turns drags into yaw and eases back to the rotation found in Awake when the drag ends. Touches
 * are polled in Update, while a host hands in mouse states; both paths share one routine, so a new
 * drag cuts a running swing short.
 */
#include "display/roaming/ar_view_touch_controller.h"

#include "display/roaming/easing.h"
#include "platform/engine/engine.h"
#include "platform/engine/transform.h"

namespace quor {

void ARViewTouchController::Awake() {
    baseRotation = transform().LocalEulerAngles();
}

void ARViewTouchController::Update() {
    const Input& input = Engine::Current().input;
    if (input.Touches().size() != 1) return;
    const Touch& touch = input.Touches().front();
    if (touch.phase == TouchPhase::Moved) AdjustRotation(input.PointerAxes().x);
    if (touch.IsOver()) SwingBack();
}

void ARViewTouchController::HandleMouse(const MouseState& mouse) {
    if (mouse.primaryHeld) AdjustRotation(mouse.axes.x);
    // The exchange yields the previous call's state, so this fires once, on release.
    if (std::exchange(mouseDown, mouse.primaryHeld) && !mouse.primaryHeld) SwingBack();
}

void ARViewTouchController::AdjustRotation(float horizontal) {
    StopRoutine(coSwingBack);
    transform().SetLocalEulerAngles({0, transform().LocalEulerAngles().y - horizontal * speed, 0});
}

void ARViewTouchController::SwingBack() {
    StopRoutine(coSwingBack);
    Vector3 start = transform().LocalEulerAngles();
    // Takes the short way: with a base yaw of 0, 350 becomes -10 and turns 10 degrees, not 350.
    if (start.y > 180) start.y -= 360;
    coSwingBack = StartRoutine(EaseInOut(speed, [this, start](float share) {
        transform().SetLocalEulerAngles(glm::mix(start, baseRotation, share));
    }));
}

}  // namespace quor
