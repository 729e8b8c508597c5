/*
 * Registers the described UI, the overlay templates and the builders of the intro, login and main
 * scenes with the engine. The lambdas give a builder the options as well, held by reference rather
 * than copied.
 */
#include "app/scenes.h"

#include "app/entry/entry_scenes.h"
#include "app/main_scene.h"
#include "display/media/media_templates.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "ui/described/ui_instance_description.h"

namespace quor {

void AddScenes(Engine& engine, const Options& options) {
    described::RegisterDescribedUI();
    AddOverlayTemplates(engine.resources);
    engine.AddScene(kIntroScene, BuildIntroScene);
    engine.AddScene(kLoginScene, [&options](Scene& scene) { BuildLoginScene(scene, options); });
    engine.AddScene(kMainScene, [&options](Scene& scene) { BuildMainScene(scene, options); });
}

}  // namespace quor
