#pragma once

#include "backends/gl/target.h"
#include "platform/engine/draw_list.h"

namespace quor::gl {

// Whether the overlay `list` paints every pixel of `frame` over with opaque colour, so that nothing drawn
// before it shows: whether one of its batches holds a plain quad of opaque colour, without picture or
// mask, over all of the frame, and scissored at most to the frame. Other shapes that cover it pass for
// not covering.
bool CoversOpaquely(const DrawList& list, PixelBox frame);

}  // namespace quor::gl
