#pragma once

#include "platform/core/vectors.h"
#include "platform/engine/forward.h"

// What the marker and the ground-plane service report alike.
namespace quor {

void LogTrackingLost(const GameObject& object);

// Whether the object has left `lastPos`, which then becomes its position.
bool HasMoved(const GameObject& object, Vector3& lastPos);
void LogTrackingMoved(Vector3 position);

}  // namespace quor
