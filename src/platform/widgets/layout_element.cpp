/*
 * Turns an object's size rules into what its rectangle asks for, and invalidates the layout when a
 * rule changes; enabling hands the rectangle a raw pointer to this element and disabling clears
 * it.
 */
#include "platform/widgets/layout_element.h"

#include <algorithm>

namespace quor {

LayoutSize SizeRule::Override(LayoutSize content) const {
    LayoutSize size{min.value_or(content.min), preferred.value_or(content.preferred), flexible};
    size.preferred = std::max(size.preferred, size.min);
    // Applied last, so the maximum beats the minimum: 50 and 30 give 30.
    if (max) size = {std::min(size.min, *max), std::min(size.preferred, *max), flexible};
    return size;
}

void LayoutElement::Set(LayoutAxis axis, SizeRule rule) {
    rules[axis] = rule;
    rectTransform().InvalidateLayout();
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    ignoreLayout = ignore;
    rectTransform().InvalidateLayout();
}

void LayoutElement::OnEnable() {
    rectTransform().element = this;
    Widget::OnEnable();
}

void LayoutElement::OnDisable() {
    rectTransform().element = nullptr;
    Widget::OnDisable();
}

}  // namespace quor
