#pragma once

#include "app/options.h"
#include "platform/engine/forward.h"

namespace quor {

inline constexpr const char* kMainScene = "MainScene";

// The scene root with its cameras and modes, and the screens. It starts up in its first frame.
void BuildMainScene(Scene& scene, const Options& options);

}  // namespace quor
