/*
 * Passes the anchor's tracking changes on as events that carry this component, and logs them as
 * well. The trackable is listened to between OnEnable and OnDisable.
 */
#include "tracking/groundplane_service.h"

#include "platform/core/log.h"
#include "tracking/tracking_log.h"

namespace quor {

void GroundplaneService::OnEnable() {
    // The id is kept because OnDisable needs it to remove this very registration.
    stateHandler = trackableBehaviour->RegisterStateHandler(
        *this, [this](TrackableStatus, TrackableStatus status) { OnTrackableStateChanged(status); });
}

void GroundplaneService::OnDisable() {
    // The trackable may be gone before this component is disabled.
    if (trackableBehaviour) trackableBehaviour->UnregisterStateHandler(stateHandler);
}

void GroundplaneService::Update() {
    if (!HasMoved(gameObject(), lastPos)) return;
    LogTrackingMoved(lastPos);
    OnTrackingMoved(*this, lastPos);
}

void GroundplaneService::OnTrackableStateChanged(TrackableStatus status) {
    if (IsFound(status)) {
        LogInfo("<color=lightgreen>Tracking Found</color>");
        OnTrackingFound(*this);
    } else {
        LogTrackingLost(gameObject());
        OnTrackingLost(*this);
    }
}

}  // namespace quor
