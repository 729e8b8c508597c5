#pragma once

#include <cstddef>
#include <optional>

#include "display/display_host.h"
#include "display/roaming/mouse_state.h"
#include "platform/engine/input.h"

namespace quor {

// The orbit camera: one finger orbits, two pinch to zoom or drag to pan. Its object is the pivot
// and carries the yaw, `verticalRotator` below it the pitch, and the camera below that the distance.
class RoamviewCamController final : public Component {
public:
    // Eases to the middle of `bounds`, from a distance that shows all of it on the screen's present
    // shape. Listens to the scene root's bounds event.
    void Fit(const Bounds& bounds);
    // Goes to the fitted place: at once, or within a second and to the next of six preset views.
    // Input is ignored meanwhile.
    void Reset(bool instant);
    bool IsResetting() const { return coReset != 0; }

    // The primary button orbits, the middle one pans, the wheel zooms.
    void HandleMouse(const MouseState& mouse);

    float zoomSpeed = 0.01f;
    float resetSpeed = 0.5f;  // a reset takes a second whatever this is
    Handle<GameObject> verticalRotator;

private:
    enum class Gesture { Undecided, Pinching, Panning };
    struct Fingers {
        Vector2 first, second;

        float Spread() const { return glm::distance(first, second); }
        Vector2 Middle() const { return (first + second) * 0.5f; }
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    void HandleTwoFingers(const Touch& first, const Touch& second);
    void Orbit(Vector2 axes);
    void Pan(Vector2 screenPoint);
    void Zoom(float amount);
    Task<> EaseToPreset();

    Handle<DisplayHost> helloARCore;
    Handle<Camera> cam;
    bool initialized = false;
    HandlerId boundsHandler = 0;

    Gesture gesture = Gesture::Undecided;
    std::optional<Fingers> startFingers;
    Vector2 startScreenPos;
    bool mouseDown = false;
    bool mouse3Down = false;
    bool pressStartedOverUI = false;

    RoutineId coReset = 0;
    Vector3 defaultPosition;
    Vector3 defaultZoom{0, 0, -0.5f};
    std::size_t gizmoCounter = 0;  // the next preset view
};

}  // namespace quor
