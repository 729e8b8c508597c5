#pragma once

#include <optional>

#include "platform/ar/trackable.h"
#include "platform/core/geometry.h"

namespace quor {

// A point of the ground; the rotation faces away from the camera.
struct HitTestResult {
    Vector3 position;
    Quaternion rotation;
};

// While enabled, shows where the middle of the screen meets the ground, and places its anchor on request.
class PlaneFinder final : public Component {
public:
    // Places the anchor where that screen point meets the ground. False when it does not, or the finder is
    // off.
    bool PerformHitTest(Vector2 screenPoint);

    Handle<Anchor> anchor;
    // A ring under the finder's object, hidden while there is no hit or the finder is off.
    Handle<GameObject> planeIndicator;
    // Every frame in which the middle of the screen meets the ground.
    Event<const HitTestResult&> onAutomaticHitTest;

private:
    void OnAdded() override;
    void OnDisable() override;
    // After the session has moved the camera.
    void LateUpdate() override;
    std::optional<HitTestResult> HitTest(Vector2 screenPoint) const;
};

}  // namespace quor
