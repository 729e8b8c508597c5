#pragma once

namespace quor {

// Developer mode, set by the client handler. The CMS then also lists content that is not released.
inline bool DEV_MODE = false;

}  // namespace quor
