#pragma once

#include "app/options.h"
#include "platform/engine/forward.h"

namespace quor {

inline constexpr const char* kIntroScene = "StartScene";

// Makes the app's scenes, and the templates that they ask for by name, known to the engine.
// `options` outlives the engine.
void AddScenes(Engine& engine, const Options& options);

}  // namespace quor
