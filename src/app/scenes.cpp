#include "app/scenes.h"

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"

namespace quor {

void AddScenes(Engine& engine, const Options& /*options*/) {
    engine.AddScene(kIntroScene, [](Scene& scene) { scene.CreateObject("Camera").AddComponent<Camera>(); });
}

}  // namespace quor
