#pragma once

#include "display/roaming/mouse_state.h"
#include "platform/engine/component.h"

namespace quor {

// Turns its object about the vertical axis while one finger drags, and swings it back afterwards.
class ARViewTouchController final : public Component {
public:
    void HandleMouse(const MouseState& mouse);

    float speed = 2.5f;

private:
    void Awake() override;
    void Update() override;

    void AdjustRotation(float horizontal);
    void SwingBack();

    RoutineId coSwingBack = 0;
    Vector3 baseRotation;
    bool mouseDown = false;
};

}  // namespace quor
