#pragma once

#include <functional>
#include <optional>

#include "platform/ar/plane_finder.h"

namespace quor {

// While enabled, hands every tap to a plane finder. A drag or a pinch is no tap.
class AnchorInputListener final : public Component {
public:
    Handle<PlaneFinder> planeFinder;
    // Whether a touch that begins at that screen point is meant for a widget.
    std::function<bool(Vector2)> isOverWidget;

private:
    void OnDisable() override { tapBegan.reset(); }
    void Update() override;

    std::optional<Vector2> tapBegan;
};

}  // namespace quor
