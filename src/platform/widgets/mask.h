#pragma once

#include "platform/widgets/widget.h"

namespace quor {

// Cuts all below its object to the object's rectangle, for drawing and for touches.
class RectMask : public Widget {
public:
    void AffectChildren(Placement& placement) const override;
};

// Also cuts what is drawn to the rounded corners and the picture of the object's image.
class Mask final : public RectMask {
public:
    explicit Mask(bool showGraphic = true) : showGraphic(showGraphic) {}

    void Affect(Placement& placement) const override;
    void AffectChildren(Placement& placement) const override;

    bool showGraphic;
};

}  // namespace quor
