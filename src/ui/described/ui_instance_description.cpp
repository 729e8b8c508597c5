/*
 * Turns a node's offset, size and alignment into the anchors and offsets of a RectTransform. Each
 * axis is worked out by itself as a Span, and the two are then joined into the corner points. Both
 * ways in, the plain ConstructGameObject and LayOutAs for the named kinds, end in the same private
 * method.
 */
#include "ui/described/ui_instance_description.h"

#include "platform/widgets/rect_transform.h"

namespace quor::described {
namespace {

struct Span {
    float anchorMin, anchorMax, offsetMin, offsetMax;
};

// The two enums name their far end differently, Right and Top, so the caller passes it as `last`;
// this gives 0, 0.5 or 1.
template <class Align>
float FractionOf(Align align, Align last) {
    return align == last ? 1 : align == Align::Center ? 0.5f : 0;
}

// Percentages go into the anchors and pixels into the offsets. The parent's size does not come into
// it, so a parent of no size is no special case.
Span SpanOf(Value offset, Value size, float align) {
    Span span{align, align, 0, 0};
    const auto add = [&](Value length, float towardsMin, float towardsMax) {
        if (length.unit == Unit::Percent) {
            span.anchorMin += towardsMin * length.value * 0.01f;
            span.anchorMax += towardsMax * length.value * 0.01f;
        } else {
            span.offsetMin += towardsMin * length.value;
            span.offsetMax += towardsMax * length.value;
        }
    };
    // The offset shifts both ends alike, while the size grows away from the aligned point. With
    // align 1, an offset of -20 pixels and a size of 25 percent give anchors 0.75 and 1 and
    // offsets of -20 at both ends.
    add(offset, 1, 1);
    add(size, -align, 1 - align);
    return span;
}

}  // namespace

void UIInstanceDescription::ConstructGameObject(GameObject& object, RectTransform* parent,
                                                const UIInstantiationContext&) const {
    _AddParsedRectTransformToGameObject(object, parent);
}

RectTransform& UIInstanceDescription::LayOutAs(const char* name, GameObject& object,
                                               RectTransform* parent) const {
    object.name = name;
    return _AddParsedRectTransformToGameObject(object, parent);
}

RectTransform& UIInstanceDescription::_AddParsedRectTransformToGameObject(GameObject& object,
                                                                          RectTransform* parent) const {
    RectTransform& rect = RectTransform::Of(object);
    // Without a parent there is nothing to measure against, so offset, size and alignment are
    // ignored.
    if (!parent) return rect;
    object.SetParent(&parent->gameObject(), Keep::WorldPose);
    const Span x = SpanOf(offset.x, size.x, FractionOf(alignment.horizontal, HorizontalAlign::Right));
    const Span y = SpanOf(offset.y, size.y, FractionOf(alignment.vertical, VerticalAlign::Top));
    rect.SetAnchors({x.anchorMin, y.anchorMin}, {x.anchorMax, y.anchorMax});
    rect.SetOffsets({x.offsetMin, y.offsetMin}, {x.offsetMax, y.offsetMax});
    return rect;
}

}  // namespace quor::described
