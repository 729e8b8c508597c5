#include "platform/widgets/widget.h"

#include <algorithm>

#include "platform/core/errors.h"

namespace quor {

RectTransform& Widget::rectTransform() const {
    return Require(rect);
}

void Widget::OnAdded() {
    rect = std::static_pointer_cast<RectTransform>(RectTransform::Of(gameObject()).shared_from_this());
}

void Widget::OnEnable() {
    // Painted in the order in which they were added, however they are switched.
    rect->widgets.insert(std::ranges::upper_bound(rect->widgets, Id(), {}, &Widget::Id), this);
    rect->InvalidateLayout();
}

void Widget::OnDisable() {
    std::erase(rect->widgets, this);
    rect->InvalidateLayout();
}

}  // namespace quor
