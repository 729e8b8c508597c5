#pragma once

#include <memory>
#include <vector>

#include "app/options.h"

namespace quor {

class BackendModule;
class ConfiguredLocationService;
class CaptureCamera;
class GlContext;
class GlGraphics;

// The back ends that whoever runs the app steers directly. The device owns them.
struct Backends {
    GlGraphics* graphics = nullptr;
    CaptureCamera* camera = nullptr;
    ConfiguredLocationService* location = nullptr;
    // Where the back ends with large libraries are; each loads when first used (see Preload).
    std::vector<std::shared_ptr<BackendModule>> modules;
};

// The one place where the real back ends are chosen. For a driver they keep to game time, so that
// runs repeat. Throws Error for an option that a back end cannot take.
Backends InstallBackends(Device& device, const Options& options, Operator who,
                         std::shared_ptr<GlContext> context);

}  // namespace quor
