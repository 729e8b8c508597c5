/*
 * Turns by elapsed time, not per frame: half a round per second makes 3.6 degrees in 0.02 seconds.
 */
#include "display/roaming/rotator.h"

#include "platform/engine/engine.h"
#include "platform/engine/transform.h"

namespace quor {

void Rotator::Update() {
    transform().Rotate(AngleAxis(Engine::Current().DeltaTime() * _roundsPerSecond * 360, _axis));
}

}  // namespace quor
