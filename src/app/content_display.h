#pragma once

#include "platform/engine/forward.h"

namespace quor {

class ContentEntryDisplay;

// Where a viewer shows images, videos and documents. Described UIs always lie on the screen.
enum class MediaPlacement { OnScreen, InWorld };

// A display under `viewer`, with its templates and spawn parents. Its screen canvas lies under
// every canvas with a sorting order from 0 up.
ContentEntryDisplay& BuildContentDisplay(GameObject& viewer, MediaPlacement placement);

}  // namespace quor
