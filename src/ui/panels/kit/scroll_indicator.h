#pragma once

#include "platform/widgets/scroll_view.h"

namespace quor::kit {

// A thin bar at the right edge of its rectangle that tells which part of a list is in sight.
class ScrollIndicator final : public Widget {
public:
    explicit ScrollIndicator(ScrollView& view) : view(view) {}

    void Paint(Painter& painter) override;

private:
    Handle<ScrollView> view;
};

}  // namespace quor::kit
