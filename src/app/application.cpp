/*
 * Brings the app up in the order in which Application declares its members: the options are
 * stored, the device is described from them, the back ends are installed on it, and the engine is
 * made on that device. The constructor body then fills the engine with scenes and loads the first
 * one. From the second frame on, a thread opens the modules of the back ends.
 */
#include "app/application.h"

#include <filesystem>
#include <utility>

#include "app/backend_module.h"
#include "behaviour/library/module_library.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/engine/graphics.h"
#include "platform/widgets/canvas.h"

namespace quor {
namespace {

namespace fs = std::filesystem;

Device& Described(Device& device, const Options& options) {
    std::error_code error;
    fs::create_directories(options.dataDir, error);
    if (error) throw Error("Cannot make the data folder " + options.dataDir + ": " + error.message());

    // canonical() needs a path that exists, so this has to follow create_directories().
    device.persistentDataPath = fs::canonical(options.dataDir);
    RemoveUnfinishedWrites(device.persistentDataPath);
    device.packagedDataPath =
        options.assetsDir.empty() ? fs::path(ProgramFolder()) / "assets" : fs::absolute(options.assetsDir);
    device.model = options.deviceModel;
    device.locale = options.locale;
    device.screen = {options.width, options.height};
    device.network = options.network;
    return device;
}

}  // namespace

Application::Application(Options chosen, Operator who, std::shared_ptr<GlContext> context,
                         const SceneSource& addScenes)
    : options(std::move(chosen)),
      backends(InstallBackends(Described(device, options), options, who, std::move(context))),
      engine(device) {
    RegisterModuleLibrary();
    addScenes(engine, options);
    const std::string first = options.scene.empty() ? kIntroScene : options.scene;
    if (!engine.HasScene(first)) throw Error("There is no scene named " + first);
    engine.LoadScene(first);

    // The second frame begins when the first has been drawn.
    engine.beforeUpdate.Add([this, frames = 0]() mutable {
        // The first call leaves `frames` at 1 and returns, the second makes it 2 and starts the
        // thread, and later calls stop at the first test.
        if (frames == 2 || ++frames < 2) return;
        // The thread holds its own shared pointers to the modules. As `preloading` is the last
        // member, it is destroyed and joined before the engine and the device go.
        preloading = std::jthread([modules = backends.modules] {
            for (const auto& module : modules) module->Preload();
        });
    });
}

bool Application::Draw() {
    return Draw(CollectDrawLists(engine.scene()));
}

bool Application::Draw(DrawLists canvases) {
    return device.Get<Graphics>().DrawFrame(engine.scene(), canvases);
}

}  // namespace quor
