#pragma once

#include <optional>

#include "platform/ar/plane_finder.h"

namespace quor {

// While enabled, hands every tap beside the widgets to a plane finder. A drag or a pinch is no tap.
class AnchorInputListener final : public Component {
public:
    Handle<PlaneFinder> planeFinder;

private:
    void OnDisable() override { tapBegan.reset(); }
    void Update() override;

    std::optional<Vector2> tapBegan;
};

}  // namespace quor
