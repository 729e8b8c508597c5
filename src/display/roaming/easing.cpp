/*
 * Advances a share by frame time times speed and clamps it, so the last call gets exactly 1.
 */
#include "display/roaming/easing.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace quor {

Task<> EaseInOut(float speed, std::function<void(float)> apply) {
    for (float t = 0; t < 1;) {
        t = std::min(t + Engine::Current().DeltaTime() * speed, 1.0f);
        apply(glm::smoothstep(0.0f, 1.0f, t));
        co_await NextFrame();
    }
}

}  // namespace quor
