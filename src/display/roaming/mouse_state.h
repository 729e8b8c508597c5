#pragma once

#include "platform/core/vectors.h"

namespace quor {

// One frame of a desktop pointer, for a host that has one. The app's window passes its mouse on
// as touches instead.
struct MouseState {
    bool primaryHeld = false;
    bool middleHeld = false;
    bool overUI = false;
    Vector2 position;  // pixels from the bottom left
    Vector2 axes;      // the movement, as Input::PointerAxes
    float scroll = 0;
};

}  // namespace quor
