/*
 * Passes found and lost markers on at once, but queues moved ones, which Update then raises one at
 * a time.
 */
#include "behaviour/triggers/multi_target_handler.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace quor {
namespace {

constexpr double kMoveInterval = 0.1;

}  // namespace

void MultiTargetHandler::InformFound(const std::string& markerName) {
    OnMarkerFound(markerName);
    // Erasing by iterator removes a single entry. Erasing by name would remove them all, and a
    // marker lost twice would count as visible after one find.
    if (const auto mark = hiddenMarkers.find(markerName); mark != hiddenMarkers.end())
        hiddenMarkers.erase(mark);
}

void MultiTargetHandler::InformLost(const std::string& markerName) {
    OnMarkerLost(markerName);
    hiddenMarkers.insert(markerName);
}

void MultiTargetHandler::InformMoved(const std::string& markerName, Vector3 newPos) {
    // A marker that already waits keeps its place and only gets a new position: moves of A, B and
    // A again leave the queue A, B with A's second position.
    if (std::ranges::find(moveEventQueue, markerName) == moveEventQueue.end())
        moveEventQueue.push_back(markerName);
    moveData[markerName] = newPos;
}

void MultiTargetHandler::Update() {
    const double now = Engine::Current().Time().time;
    if (moveEventQueue.empty() || now - lastMoveEvent <= kMoveInterval) return;
    // Taken off the queue before the event is raised, so a handler may call InformMoved for the
    // same marker and queue it again.
    const std::string markerName = std::move(moveEventQueue.front());
    moveEventQueue.pop_front();
    lastMoveEvent = now;
    if (!hiddenMarkers.contains(markerName)) OnMarkerMoved(markerName, moveData.at(markerName));
}

}  // namespace quor
