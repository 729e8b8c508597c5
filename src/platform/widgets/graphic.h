#pragma once

#include "platform/core/color.h"
#include "platform/widgets/widget.h"

namespace quor {

// A widget that draws. It is painted anew every frame, so its plain fields may be changed at will.
class Graphic : public Widget {
public:
    bool CatchesPointer() const override { return raycastTarget; }

    Color color;
    // Whether a touch on its rectangle stops here, however transparent it is. Images start with
    // true, texts and icons with false.
    bool raycastTarget;

protected:
    Graphic(Color color, bool raycastTarget) : color(color), raycastTarget(raycastTarget) {}
};

}  // namespace quor
