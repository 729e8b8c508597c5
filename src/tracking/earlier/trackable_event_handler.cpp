/*
 * Turns the trackable's status changes into events and switches the marker object along with them.
 * A first find made while scanning is off is remembered in _found, and Update delivers it later.
 */
#include "tracking/earlier/trackable_event_handler.h"

#include "platform/engine/scene.h"
#include "tracking/earlier/scan_manager.h"
#include "tracking/tracking_log.h"

namespace quor {

void TrackableEventHandler::Start() {
    _scanManager = scene().FindObjectOfType<ScanManager>();
    _markerManager = gameObject().Find("MarkerManager");
    _lastPos = transform().Position();
    if (auto* trackable = gameObject().GetComponent<Trackable>())
        trackable->RegisterStateHandler(
            *this, std::bind_front(&TrackableEventHandler::OnTrackableStateChanged, this));
}

void TrackableEventHandler::Update() {
    if (_found && _first && _scanManager->IsScanningEnabled()) _OnTrackingFound();
    if (HasMoved(gameObject(), _lastPos)) OnMoved();
}

void TrackableEventHandler::OnTrackableStateChanged(TrackableStatus, TrackableStatus status) {
    IsFound(status) ? _OnTrackingFound() : _OnTrackingLost();
}

void TrackableEventHandler::_OnTrackingFound() {
    _found = true;
    // Later finds pass even with scanning off, because _first is false by then.
    if (_first && !_scanManager->IsScanningEnabled()) return;
    _scanManager->OnNewMarkerFound();
    // The flag is cleared before the event goes out, so a listener that calls CleanUp re-arms it
    // and the setting survives.
    if (std::exchange(_first, false)) OnFirstTimeFound();
    OnFound();
    _markerManager->SetActive(true);
}

void TrackableEventHandler::_OnTrackingLost() {
    _found = false;
    OnLost();
    _markerManager->SetActive(false);
}

}  // namespace quor
