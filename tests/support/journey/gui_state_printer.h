#pragma once

#include <iosfwd>

#include "ui/screens/gui_state.h"

namespace quor {

// Lets a failed check name the screen, as ARCHIVE_GUI, rather than show its bytes: GoogleTest finds
// it beside the type.
void PrintTo(GUIState state, std::ostream* out);

}  // namespace quor
