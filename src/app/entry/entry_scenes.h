#pragma once

#include "app/options.h"
#include "platform/engine/forward.h"

// The two scenes that lead into the main scene.
namespace quor {

inline constexpr const char* kLoginScene = "StartSceneQR";

void BuildIntroScene(Scene& scene);
void BuildLoginScene(Scene& scene, const Options& options);

}  // namespace quor
