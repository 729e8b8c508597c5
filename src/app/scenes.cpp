#include "app/scenes.h"

#include "display/media/media_templates.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "ui/described/ui_instance_description.h"

namespace quor {

void AddScenes(Engine& engine, const Options& /*options*/) {
    described::RegisterDescribedUI();
    AddOverlayTemplates(engine.resources);
    engine.AddScene(kIntroScene, [](Scene& scene) { scene.CreateObject("Camera").AddComponent<Camera>(); });
}

}  // namespace quor
