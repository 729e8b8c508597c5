/*
 * Steers an orbit camera from touches polled in Update or mouse states handed in by a host. Both
 * feed the same moves: Orbit turns the pivot and the pitch object, Pan shifts the pivot, and Zoom
 * changes the camera's local z, which it keeps negative. Bounds from the scene root set the place
 * that a reset eases to. Input is dropped while that routine runs, as both write the same
 * transforms.
 */
#include "display/roaming/roamview_cam_controller.h"

#include <array>

#include "display/framing.h"
#include "display/roaming/easing.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "platform/widgets/event_system.h"

namespace quor {
namespace {

struct View {
    float pitch, yaw;
};
// In degrees. The last yaw is 360 and not 0, so that easing on from 270 turns a quarter forward
// instead of three quarters back.
constexpr std::array<View, 6> kPresetViews{{{20, 0}, {0, 0}, {0, 90}, {0, 180}, {0, 270}, {90, 360}}};

// Pixels on a screen of the base width.
constexpr int kBaseWidth = 480;
constexpr float kPinchingStartThreshold = 18;
constexpr float kPanningStartThreshold = 11;

constexpr float kNearest = 0.0001f;
constexpr float kFarthest = 100;

int ScreenWidth() {
    return Engine::Current().device.screen.width;
}

}  // namespace

void RoamviewCamController::Awake() {
    const std::string& name = gameObject().name;
    if (!scene().FindObjectOfType<EventSystem>())
        return LogError("{}: Could not find an EventSystem in the scene!", name);
    helloARCore = scene().FindObjectOfType<DisplayHost>();
    if (!helloARCore) return LogError("{}: Could not find an HelloARCore in the scene!", name);
    cam = gameObject().GetComponentInChildren<Camera>();
    if (!cam) return LogError("{}: Could not find camera!", name);
    // Reached only when everything was found. The other methods test this flag and then use the
    // handles unchecked.
    initialized = true;
}

void RoamviewCamController::OnEnable() {
    if (initialized)
        boundsHandler = helloARCore->getBoundsEvent.Add(*this, [this](const Bounds& box) { Fit(box); });
}

void RoamviewCamController::OnDisable() {
    if (helloARCore) helloARCore->getBoundsEvent.Remove(boundsHandler);
    // The id must go back to 0, or IsResetting would stay true and block input after the next
    // enable.
    StopRoutine(std::exchange(coReset, 0));
}

void RoamviewCamController::Update() {
    if (!initialized || IsResetting()) return;
    const Input& input = Engine::Current().input;
    const std::vector<Touch>& touches = input.Touches();
    if (touches.empty()) {
        gesture = Gesture::Undecided;
        startFingers.reset();
    } else if (touches.size() == 1) {
        // After a pinch or a pan, the finger left on the screen does not orbit: the gesture is
        // forgotten only when no finger is down.
        if (gesture == Gesture::Undecided && touches[0].phase == TouchPhase::Moved)
            Orbit(input.PointerAxes());
    } else if (touches.size() == 2) {
        HandleTwoFingers(touches[0], touches[1]);
    }
}

void RoamviewCamController::LateUpdate() {
    if (initialized) ClipAround(*cam, std::abs(cam->transform().LocalPosition().z));
}

void RoamviewCamController::HandleTwoFingers(const Touch& first, const Touch& second) {
    const Fingers now{first.position, second.position};
    if (!startFingers) startFingers = now;
    if (gesture == Gesture::Pinching) {
        const Fingers before{now.first - first.deltaPosition, now.second - second.deltaPosition};
        // Fingers closing from 200 to 180 pixels give 20 * 0.01 = 0.2, and a positive amount moves
        // the camera away.
        return Zoom((before.Spread() - now.Spread()) * zoomSpeed);
    }
    if (gesture == Gesture::Panning) return Pan(now.Middle());

    // Whole multiples only: a width of 1080 counts as 2, which makes the thresholds 36 and 22
    // pixels.
    const auto wholeWidths =
        static_cast<float>(ScreenWidth() / kBaseWidth);  // NOLINT(bugprone-integer-division)
    // The spread is tested first, so a movement that passes both thresholds at once is a pinch.
    if (std::abs(startFingers->Spread() - now.Spread()) > kPinchingStartThreshold * wholeWidths) {
        gesture = Gesture::Pinching;
    } else if (glm::distance(startFingers->Middle(), now.Middle()) > kPanningStartThreshold * wholeWidths) {
        gesture = Gesture::Panning;
        // Panning measures from here and not from where the fingers landed, so the view does not
        // jump by the threshold.
        startScreenPos = now.Middle();
    }
}

void RoamviewCamController::HandleMouse(const MouseState& mouse) {
    if (!initialized || IsResetting()) return;
    // Noted until the call in which the button goes down, then frozen: a drag begun over the UI
    // does not orbit even after leaving it.
    if (!std::exchange(mouseDown, mouse.primaryHeld)) pressStartedOverUI = mouse.overUI;
    // Follows the pointer until the press in the same way, so the first Pan of a drag has a shift
    // of zero.
    if (!std::exchange(mouse3Down, mouse.middleHeld)) startScreenPos = mouse.position;
    if (mouseDown && !pressStartedOverUI) Orbit(mouse.axes);
    if (mouse3Down) Pan(mouse.position);
    if (mouse.scroll != 0) Zoom(-mouse.scroll);
}

void RoamviewCamController::Orbit(Vector2 axes) {
    transform().Rotate(AngleAxis(axes.x, kUp));
    verticalRotator->transform().Rotate(AngleAxis(-axes.y, kRight));
}

void RoamviewCamController::Pan(Vector2 screenPoint) {
    const Vector2 shift = std::exchange(startScreenPos, screenPoint) - screenPoint;
    const float depth = glm::distance(transform().Position(), cam->transform().Position());
    // The pivot moves to the point at its own depth that lies `shift` pixels off the screen's
    // centre. A drag 10 pixels to the right gives a shift of -10, so the camera goes left and the
    // content follows the pointer.
    transform().SetPosition(cam->ScreenToWorldPoint({shift + cam->PixelSize() * 0.5f, depth}));
}

void RoamviewCamController::Zoom(float amount) {
    const float z = cam->transform().LocalPosition().z;
    amount /= static_cast<float>(ScreenWidth()) / kBaseWidth;
    if (z - amount > 0) amount = 0;
    // The step grows with the distance: an amount of 0.1 moves the camera from -2 to -2.2, but
    // from -20 to -22.
    const float step = z - amount > -kNearest ? -kNearest : std::abs(z);
    // From afar, a step of more than the whole distance passes the test above; it must not cross the pivot.
    const float target = z - amount * step;
    if (target < 0) cam->transform().SetLocalPosition({0, 0, std::max(target, -kFarthest)});
}

void RoamviewCamController::Fit(const Bounds& bounds) {
    if (!initialized) return;
    defaultZoom.z = -2 * FillingDistance(*cam, bounds);
    // Around the middle of the box, which need not lie above the model's origin.
    defaultPosition = bounds.Center();
    Reset(false);
}

void RoamviewCamController::Reset(bool instant) {
    if (!instant) {
        StopRoutine(coReset);
        // On an inactive object the fitted place is only stored, and the camera stays where it is.
        coReset = IsActiveAndEnabled() ? StartRoutine(EaseToPreset()) : 0;
        return;
    }
    LogInfo("INSTANT!");
    transform().SetLocalPosition(defaultPosition);
    transform().SetLocalEulerAngles({});
    verticalRotator->transform().SetLocalPosition(defaultPosition);
    verticalRotator->transform().SetLocalEulerAngles({kPresetViews[0].pitch, 0, 0});
    cam->transform().SetLocalPosition(defaultZoom);
}

Task<> RoamviewCamController::EaseToPreset() {
    const View view = kPresetViews[gizmoCounter];
    const Vector3 pivotPosition = transform().LocalPosition(), pivotAngles = transform().LocalEulerAngles();
    const Vector3 rotatorPosition = verticalRotator->transform().LocalPosition();
    const Vector3 rotatorAngles = verticalRotator->transform().LocalEulerAngles();
    const Vector3 zoom = cam->transform().LocalPosition();
    // The start values are copied once; mixing from the current ones would add up from frame to
    // frame.
    co_await EaseInOut(1, [=, this](float share) {
        transform().SetLocalPosition(glm::mix(pivotPosition, defaultPosition, share));
        transform().SetLocalEulerAngles(glm::mix(pivotAngles, Vector3(0, view.yaw, 0), share));
        verticalRotator->transform().SetLocalPosition(glm::mix(rotatorPosition, Vector3(0), share));
        verticalRotator->transform().SetLocalEulerAngles(
            glm::mix(rotatorAngles, Vector3(view.pitch, 0, 0), share));
        cam->transform().SetLocalPosition(glm::mix(zoom, defaultZoom, share));
    });
    coReset = 0;
    // A reset that is stopped early does not get here, so the next one heads for the same preset.
    gizmoCounter = (gizmoCounter + 1) % kPresetViews.size();
}

}  // namespace quor
