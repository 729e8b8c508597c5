#pragma once

#include "platform/ar/trackable.h"

namespace quor {

// Reports, while it is enabled, what becomes of the anchor on the ground.
class GroundplaneService final : public Component {
public:
    Handle<Trackable> trackableBehaviour;

    Event<GroundplaneService&> OnTrackingFound, OnTrackingLost;
    Event<GroundplaneService&, Vector3> OnTrackingMoved;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnTrackableStateChanged(TrackableStatus status);

    HandlerId stateHandler = 0;
    Vector3 lastPos;
};

}  // namespace quor
