#pragma once

#include "platform/engine/component.h"

namespace quor {

// Marks the object of the AR set-up; it does nothing.
class RenderingAdapter final : public Component {};

}  // namespace quor
