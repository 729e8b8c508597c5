/*
 * Measures a group's children and places them, one axis at a time. Measure adds up the children's
 * wishes along the running direction and takes the largest across it; ArrangeChildren hands the
 * room inside the padding to LineUp or AlignAcross. These get their wishes from WishOf, so that
 * asking and placing follow the same sizing rules. The members are gathered anew on each pass, and
 * the group itself keeps nothing but its settings.
 */
#include "platform/widgets/layout_group.h"

#include <algorithm>

#include "platform/widgets/layout_element.h"

namespace quor {
namespace {

float WithinLimits(const RectTransform& child, LayoutAxis axis, float length) {
    if (!child.Element()) return length;
    const SizeRule& rule = child.Element()->Along(axis);
    // A LayoutSize carries no maximum, so a length that grew by its flexible share has to be cut
    // here.
    return std::min(std::max(length, rule.min.value_or(0)),
                    rule.max.value_or(std::numeric_limits<float>::max()));
}

}  // namespace

void LayoutGroup::SetSettings(LayoutSettings value) {
    settings = value;
    rectTransform().InvalidateLayout();
}

bool LayoutGroup::ReadsChildSizes() const {
    return settings.widths == ChildSize::Own || settings.heights == ChildSize::Own;
}

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (const GameObject* child : gameObject().Children()) {
        RectTransform* rect = child->ActiveSelf() ? child->GetComponent<RectTransform>() : nullptr;
        if (rect && !(rect->Element() && rect->Element()->IgnoresLayout())) members.push_back(rect);
    }
    return members;
}

bool LayoutGroup::RunsAlong(LayoutAxis axis) const {
    // A stack runs along neither axis, so its children are aligned across both.
    return settings.direction == (axis == kHorizontal ? LayoutDirection::Row : LayoutDirection::Column);
}

LayoutSize LayoutGroup::WishOf(RectTransform& child, LayoutAxis axis) const {
    // With the minimum equal to the preferred size and no flexible share, the child neither
    // shrinks nor grows.
    if (Sizing(axis) == ChildSize::Own) return {child.Size()[axis], child.Size()[axis]};
    LayoutSize wish = child.Measure(axis);
    if (Sizing(axis) == ChildSize::Expand) wish.flexible = std::max(wish.flexible, 1.0f);
    return wish;
}

LayoutSize LayoutGroup::Measure(LayoutAxis axis) {
    LayoutSize total;
    float gap = 0;
    for (RectTransform* child : Members()) {
        const LayoutSize wish = WishOf(*child, axis);
        total = RunsAlong(axis)
                    ? LayoutSize{total.min + gap + wish.min, total.preferred + gap + wish.preferred}
                    : LayoutSize{std::max(total.min, wish.min), std::max(total.preferred, wish.preferred)};
        // Set after the first child, so spacing counts only between children: three of 20 with a
        // spacing of 5 ask for 70 before padding.
        gap = settings.spacing;
    }
    const float padding = settings.padding.Total()[axis];
    return {total.min + padding, total.preferred + padding};
}

void LayoutGroup::ArrangeChildren(LayoutAxis axis) {
    const float room = std::max(0.0f, (rectTransform().Size() - settings.padding.Total())[axis]);
    RunsAlong(axis) ? LineUp(axis, room) : AlignAcross(axis, room);
}

float LayoutGroup::InsetFor(LayoutAxis axis, float spare) const {
    // The vertical inset is counted from the top while alignment counts from the bottom, hence 1 -
    // y: a spare 40 at alignment 0.5 puts 20 above the children.
    return axis == kHorizontal ? settings.padding.min.x + spare * settings.alignment.x
                               : settings.padding.max.y + spare * (1 - settings.alignment.y);
}

void LayoutGroup::LineUp(LayoutAxis axis, float room) const {
    const std::vector<RectTransform*> members = Members();
    std::vector<LayoutSize> wishes;
    LayoutSize total;
    for (RectTransform* child : members) {
        const LayoutSize wish = wishes.emplace_back(WishOf(*child, axis));
        total = {total.min + wish.min, total.preferred + wish.preferred, total.flexible + wish.flexible};
    }
    // The count becomes a float before 1 is taken off, as an unsigned zero would wrap round in an
    // empty group.
    room -= settings.spacing * (float(members.size()) - 1);

    // Short of room, all shrink towards their minimum by the same fraction.
    const float give = total.preferred - total.min;
    // Two children with minimums 20 and 40, both preferring 60, in a room of 90: the fraction is
    // (120 - 90) / 60 = 0.5, so they get 40 and 50. Below a room of 60 they stay at their minimums
    // and overflow.
    const float shrink = give > 0 ? std::clamp((total.preferred - room) / give, 0.0f, 1.0f) : 0;
    const float share = total.flexible > 0 ? std::max(0.0f, room - total.preferred) / total.flexible : 0;
    std::vector<float> lengths;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const auto [min, preferred, flexible] = wishes[i];
        const float length = preferred - (preferred - min) * shrink + flexible * share;
        // Room that a maximum cuts off is not dealt out again; it stays in `room` and moves the
        // whole line by the alignment.
        room -= lengths.emplace_back(WithinLimits(*members[i], axis, length));
    }

    // An overflowing line begins at the padding, whatever the alignment.
    float inset = InsetFor(axis, std::max(0.0f, room));
    for (std::size_t i = 0; i < members.size(); ++i) {
        members[i]->SetSpan(axis, inset, lengths[i]);
        inset += lengths[i] + settings.spacing;
    }
}

void LayoutGroup::AlignAcross(LayoutAxis axis, float room) const {
    for (RectTransform* child : Members()) {
        float length = room;
        if (Sizing(axis) != ChildSize::Expand) {
            const LayoutSize wish = WishOf(*child, axis);
            // In a room of 100, a child that prefers 60 gets 60, a flexible one 100, and one with
            // a minimum of 120 keeps its 120.
            length = std::max(wish.min, wish.flexible > 0 ? room : std::min(room, wish.preferred));
        }
        length = WithinLimits(*child, axis, length);
        // The spare may be negative here: a child of 120 in a room of 100, aligned at 0.5, sticks
        // out by 10 on both sides of the padded room.
        child->SetSpan(axis, InsetFor(axis, room - length), length);
    }
}

}  // namespace quor
