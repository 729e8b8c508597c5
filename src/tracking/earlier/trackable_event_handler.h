#pragma once

#include "platform/ar/trackable.h"

namespace quor {

class ScanManager;

// Reports what becomes of the target on its object, and keeps the child "MarkerManager" on while it is
// found. Its first find waits until the scene's ScanManager is scanning.
class TrackableEventHandler final : public Component {
public:
    void OnTrackableStateChanged(TrackableStatus previous, TrackableStatus status);
    // The next find counts as the first again.
    void CleanUp() { _first = true; }

    Event<> OnFirstTimeFound, OnFound, OnLost, OnMoved;

private:
    void Start() override;
    void Update() override;

    void _OnTrackingFound();
    void _OnTrackingLost();

    Handle<ScanManager> _scanManager;
    Handle<GameObject> _markerManager;
    Vector3 _lastPos;
    bool _first = true;
    bool _found = false;
};

}  // namespace quor
