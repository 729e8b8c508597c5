#pragma once

#include "platform/engine/forward.h"

namespace quor {

class ContentEntryDisplay;

// Where a viewer shows images, videos and documents. Described UIs always lie on the screen.
enum class MediaPlacement { OnScreen, InWorld };

// A display under `viewer`, with its templates and spawn parents. In the world, media lean back on
// the x-z plane, one unit wide, and a drag turns the content while the finger is down.
ContentEntryDisplay& BuildContentDisplay(GameObject& viewer, MediaPlacement placement);

}  // namespace quor
