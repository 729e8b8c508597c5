/*
 * Runs the placing mode: the plane finder, the anchor listener and the GUI's place mode are
 * switched together, and touches are read while the finder is on. Turning and scaling act on
 * configureTransform, so they leave the anchor alone. Init must have succeeded before displaying
 * starts, as it stores the scene root used throughout.
 */
#include "tracking/groundplane_tracker.h"

#include <algorithm>

#include "display/content_entry_display.h"
#include "platform/ar/anchor_input_listener.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "scene/hello_ar_core.h"
#include "tracking/groundplane_service.h"
#include "ui/screens/ground_plane_tracker_gui.h"
#include "ui/screens/ui_controller.h"

namespace quor {

void GroundplaneTracker::Init(HelloARCore& root) {
    // The flag is set at the very end, so an Init that failed for want of the service can be tried
    // again.
    if (initialized) return;
    gameObject().SetActive(true);
    helloARCore = root;
    if (!gameObject().GetComponent<GroundplaneService>())
        return LogError("{}: Could not find GroundplaneService component!", gameObject().name);
    contentEntryDisplay->Initialize(root);
    initialized = true;
}

void GroundplaneTracker::StartDisplaying() {
    currentScale = 1;
    // A change of zero leaves the scale at 1 but writes it to the transform, undoing the last
    // visit's zoom.
    AdjustZoom(0);
    contentEntryDisplay->StartDisplaying(helloARCore->currentContentEntry);
    SetPlaneFinderActive(true);
}

void GroundplaneTracker::StopDisplaying() {
    contentEntryDisplay->StopDisplaying();
    SetPlaneFinderActive(false);
}

void GroundplaneTracker::SetPlaneFinderActive(bool value) {
    planeFinder->SetEnabled(value);
    anchorListener->SetEnabled(value);
    helloARCore->uiController->groundPlaneTrackerGUI->OnPlaceMode(value);
}

void GroundplaneTracker::OnFlashToggle() {
    helloARCore->ToggleFlash();
    helloARCore->uiController->groundPlaneTrackerGUI->UpdateFlashButtonSprite();
}

void GroundplaneTracker::Update() {
    if (planeFinder->Enabled()) HandleTouchInput();
}

void GroundplaneTracker::HandleTouchInput() {
    const std::vector<Touch>& touches = Engine::Current().input.Touches();
    if (touches.size() == 1 && touches[0].phase == TouchPhase::Moved) AdjustRotation();
    if (touches.size() != 2) return;
    const Vector2 apart = touches[0].position - touches[1].position;
    // Taking away this frame's movement gives the previous gap. Fingers now 300 pixels apart that
    // spread by 30 were 270 apart, so AdjustZoom gets (270 - 300) / 10 = -3.
    const Vector2 apartBefore = apart - (touches[0].deltaPosition - touches[1].deltaPosition);
    AdjustZoom((glm::length(apartBefore) - glm::length(apart)) / 10);
}

void GroundplaneTracker::AdjustRotation() {
    Transform& content = configureTransform->transform();
    Vector3 angles = content.LocalEulerAngles();
    angles.y -= Engine::Current().input.PointerAxes().x * speed;
    content.SetLocalEulerAngles(angles);
}

void GroundplaneTracker::AdjustZoom(float value) {
    // A pinch covers more pixels on a wider screen.
    const int divisor = std::max(Engine::Current().device.screen.width / 480, 1);
    // The negative divisor makes spreading enlarge: at 960 pixels wide, -3 becomes -1.5 and then
    // 0.05, taking scale 1 to 1.05. The step grows with the current scale, and minScale keeps the
    // result from reaching zero.
    currentScale = std::max(currentScale + currentScale * (value / float(divisor) / -30), minScale);
    configureTransform->transform().SetLocalScale(Vector3(currentScale));
}

}  // namespace quor
