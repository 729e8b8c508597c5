#pragma once

#include <memory>

#include "platform/engine/forward.h"

namespace quor {

// What models stand in front of: a pool of light in the theme's dark, for Camera::background.
std::shared_ptr<Texture> MakeBackdrop();

}  // namespace quor
