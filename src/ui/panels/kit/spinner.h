#pragma once

#include "platform/widgets/graphic.h"

namespace quor::kit {

// An arc that runs round a faint ring, growing and shrinking, by game time.
class SpinnerArc final : public Graphic {
public:
    explicit SpinnerArc(Color color) : Graphic(color, false) {}

    void Paint(Painter& painter) override;
};

}  // namespace quor::kit
