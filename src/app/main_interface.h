#pragma once

#include "app/options.h"
#include "ui/screens/forward.h"

namespace quor {

// The main scene's canvas with all screens and panels, and their controller.
UIController& BuildMainInterface(Scene& scene, const Options& options);

}  // namespace quor
