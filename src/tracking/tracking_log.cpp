/*
 * Words the tracking log lines and filters out movement too small to report.
 */
#include "tracking/tracking_log.h"

#include "platform/core/log.h"
#include "platform/engine/game_object.h"

namespace quor {

void LogTrackingLost(const GameObject& object) {
    LogInfo("{}: <color=orange>Tracking Lost</color>", object.name);
}

bool HasMoved(const GameObject& object, Vector3& lastPos) {
    constexpr float kSamePlace = 0.00001f;
    const Vector3 position = object.transform().Position();
    // lastPos stays put below the threshold, so slow drift adds up: with steps of 0.000004 the
    // third, 0.000012 away, counts as a move.
    if (glm::distance(position, lastPos) < kSamePlace) return false;
    lastPos = position;
    return true;
}

void LogTrackingMoved(Vector3 position) {
    LogInfo("Tracking Moved ({:.1f}, {:.1f}, {:.1f})", position.x, position.y, position.z);
}

}  // namespace quor
