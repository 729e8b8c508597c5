#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "app/backends.h"
#include "app/scenes.h"
#include "platform/engine/engine.h"
#include "platform/engine/graphics.h"

namespace quor {

using SceneSource = std::function<void(Engine&, const Options&)>;

// The whole app on its device; the first frame loads the first scene. The window or a driver steps it.
class Application {
public:
    // Throws Error when the data folder cannot be made or an option is of no use.
    Application(Options options, Operator who, std::shared_ptr<GlContext> context,
                const SceneSource& addScenes);

    // Draws the scene as it is now; false when it looks as it did when it was drawn last, which is then
    // left as it is.
    bool Draw();
    // The same with the scene's canvases, painted this frame.
    bool Draw(DrawLists canvases);

    const Options options;
    Device device;
    const Backends backends;
    Engine engine;

private:
    // The modules of the back ends load on this from the second frame on, so that the first comes sooner
    // and a first use rarely waits.
    std::jthread preloading;
};

}  // namespace quor
