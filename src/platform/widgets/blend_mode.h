#pragma once

namespace quor {

// How a panel appears and goes: in a short eased fade, or at once.
enum class BlendMode { BLEND, INSTANT };

}  // namespace quor
