#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>

#include "platform/core/event.h"
#include "platform/core/vectors.h"
#include "platform/engine/component.h"

namespace quor {

// Tells the scene's graphs which markers come, go and move. Markers go by their target ids.
// Graphs find it only while its object is active.
class MultiTargetHandler final : public Component {
public:
    using MarkerUpdate = Event<std::string>;
    using MarkerPositionUpdate = Event<std::string, Vector3>;

    // These pass straight through. A marker is hidden until it was found as often as it was lost.
    void InformFound(const std::string& markerName);
    void InformLost(const std::string& markerName);
    // Markers that moved take turns, one in a tenth of a second, each with its latest position.
    // The turn of a hidden marker passes without an event.
    void InformMoved(const std::string& markerName, Vector3 newPos);

    MarkerUpdate OnMarkerFound;
    MarkerUpdate OnMarkerLost;
    MarkerPositionUpdate OnMarkerMoved;

private:
    void Update() override;

    std::deque<std::string> moveEventQueue;
    std::multiset<std::string> hiddenMarkers;
    std::map<std::string, Vector3> moveData;
    double lastMoveEvent = 0;
};

}  // namespace quor
