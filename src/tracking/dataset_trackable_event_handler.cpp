/*
 * Translates the status changes of the trackable on the same object into the two events. Without a
 * trackable it registers nothing, and neither event is raised.
 */
#include "tracking/dataset_trackable_event_handler.h"

#include "platform/core/log.h"
#include "platform/engine/game_object.h"

namespace quor {

void DatasetTrackableEventHandler::Start() {
    Trackable* trackable = gameObject().GetComponent<Trackable>();
    if (!trackable) return;
    trackable->RegisterStateHandler(*this, [this, trackable](TrackableStatus, TrackableStatus status) {
        OnTrackableStateChanged(*trackable, status);
    });
}

void DatasetTrackableEventHandler::OnTrackableStateChanged(const Trackable& trackable,
                                                           TrackableStatus status) {
    // The previous status is not looked at, so a change from one found status to another raises
    // OnFound again.
    if (IsFound(status)) return OnFound(trackable.TrackableName(), trackable.gameObject());
    LogInfo("Lost Marker");
    OnLost();
}

}  // namespace quor
