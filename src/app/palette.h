#pragma once

#include "ui/panels/kit/node.h"
#include "ui/screens/branding/ci_feature.h"

namespace quor {

// Has the node's image, icon or text take that colour of the scene's palette.
kit::Node Branded(kit::Node node, CIStyles style);

// Gives a finished scene a palette in the theme's colours, and colours its branded elements.
void ApplyPalette(Scene& scene);

}  // namespace quor
