#include "app/scenes.h"

#include "display/media/media_templates.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"

namespace quor {

void AddScenes(Engine& engine, const Options& /*options*/) {
    AddOverlayTemplates(engine.resources);
    engine.AddScene(kIntroScene, [](Scene& scene) { scene.CreateObject("Camera").AddComponent<Camera>(); });
}

}  // namespace quor
