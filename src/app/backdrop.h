#pragma once

#include <memory>

#include "platform/core/color.h"
#include "platform/engine/forward.h"

namespace quor {

// What models stand in front of: a pool of light that fades into `edge`, for Camera::background.
std::shared_ptr<Texture> MakeBackdrop(Color edge);

}  // namespace quor
