#pragma once

#include <memory>

#include "app/options.h"

namespace quor {

class ConfiguredLocationService;
class FfmpegCamera;
class GlContext;
class GlGraphics;

// The back ends that whoever runs the app steers directly. The device owns them.
struct Backends {
    GlGraphics* graphics = nullptr;
    FfmpegCamera* camera = nullptr;
    ConfiguredLocationService* location = nullptr;
};

// The one place where the real back ends are chosen. For a driver they keep to game time, so that
// runs repeat. Throws Error for an option that a back end cannot take.
Backends InstallBackends(Device& device, const Options& options, Operator who,
                         std::shared_ptr<GlContext> context);

}  // namespace quor
