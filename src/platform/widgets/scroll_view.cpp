/*
 * Scrolls by writing offset into the content's anchored y. A drag sets offset straight from the
 * finger, while LateUpdate advances the wheel's motion and the glide, with a grip going before a
 * wheel target and that before a glide. MoveTo accepts positions beyond the ends; ScrollTo clamps
 * and ends the motion of wheel and glide.
 */
#include "platform/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/widgets/hit_test.h"

namespace quor {
namespace {

// Lengths are canvas units; a rate is how often a second something falls to 1/e.
constexpr float kWheelStep = 64;
constexpr float kWheelRate = 22;
constexpr float kFrictionRate = 2.6f;
constexpr float kBrakeRate = 32;  // beyond the ends
constexpr float kSpringRate = 14;
constexpr float kSpeedSmoothingRate = 24;
constexpr float kTopSpeed = 5000;
constexpr float kRestSpeed = 12;
constexpr float kCatchSpeed = 120;  // a touch on a list that is faster only stops it
constexpr float kRestDistance = 0.25f;
constexpr float kStretchiness = 0.55f;

// Snaps to the target within kRestDistance, so that a comparison for equality can end a motion.
// From 100 to 0 at rate 14, a frame of 1/60 s leaves about 79.
float Approach(float from, float to, float rate, float seconds) {
    const float left = (from - to) * std::exp(-rate * seconds);
    return std::abs(left) < kRestDistance ? to : to + left;
}

}  // namespace

void ScrollView::SetContent(RectTransform& value) {
    content = value;
    // With pivot and anchors at the top, the content's anchored y is the offset itself.
    value.SetPivot({value.Pivot().x, 1});
    value.SetAnchors({value.AnchorMin().x, 1}, {value.AnchorMax().x, 1});
    ScrollTo(0);
}

float ScrollView::ViewHeight() const {
    return std::max(1.0f, content && content->ParentRect() ? content->ParentRect()->Size().y : 0);
}

float ScrollView::Range() const {
    const float excess = content ? content->Size().y - ViewHeight() : 0;
    return excess > kRestDistance ? excess : 0;
}

float ScrollView::Clamped(float value) const {
    return std::clamp(value, 0.0f, Range());
}

float ScrollView::VerticalNormalizedPosition() const {
    if (Range() > 0) return 1 - offset / Range();
    return offset > 0 ? 0 : 1;
}

void ScrollView::MoveTo(float newOffset) {
    offset = newOffset;
    if (content) content->SetAnchoredPosition({content->AnchoredPosition().x, offset});
}

void ScrollView::ScrollTo(float newOffset) {
    velocity = 0;
    wheelTarget.reset();
    MoveTo(Clamped(newOffset));
}

void ScrollView::ScrollByWheel(float notches) {
    velocity = 0;
    // Notches add up on the pending target: where the range allows, two quick ones downwards from
    // 0 aim at 128, however far the first has got.
    if (!grip) wheelTarget = Clamped(wheelTarget.value_or(offset) - notches * kWheelStep);
}

LayoutSize ScrollView::Measure(LayoutAxis axis) {
    return {0, content && axis == kVertical ? content->Measure(axis).preferred : 0};
}

// Content that has shrunk is put in its place at once; it was not pulled away.
void ScrollView::OnLaidOut() {
    // Acts only when the range has changed, so an ordinary pull beyond the end can still spring
    // back smoothly.
    if (std::exchange(lastRange, Range()) != Range() && !grip && offset > Range()) ScrollTo(offset);
}

bool ScrollView::DragsAtOnce() const {
    return std::abs(velocity) > kCatchSpeed;
}

void ScrollView::OnBeginDrag(const PointerEventData& pointer) {
    const auto finger = ScreenToLocal(rectTransform(), pointer.position - pointer.delta);
    if (!finger) return;
    // Caught while it is stretched, it goes on from the pull that would stretch it that far.
    const float stretch = offset - Clamped(offset);
    // Undoes the formula in OnDrag: in a view 400 high, a stretch of 80 comes from a pull of 80 /
    // (0.55 * 0.8), about 182. The floor of 0.05 keeps the divisor above zero.
    const float pull = stretch / (kStretchiness * std::max(0.05f, 1 - std::abs(stretch) / ViewHeight()));
    grip = Clamped(offset) + pull - finger->y;
    lastOffset = offset;
    velocity = 0;
    wheelTarget.reset();
}

void ScrollView::OnDrag(const PointerEventData& pointer) {
    const auto finger = ScreenToLocal(rectTransform(), pointer.position);
    if (!finger || !grip) return;
    const float wanted = *grip + finger->y;
    const float pull = (wanted - Clamped(wanted)) * kStretchiness;
    MoveTo(Clamped(wanted) + pull / (1 + std::abs(pull) / ViewHeight()));
}

void ScrollView::OnEndDrag(const PointerEventData&) {
    grip.reset();
    // Released beyond an end it keeps no speed, and the spring alone brings it back.
    velocity = offset == Clamped(offset) ? std::clamp(velocity, -kTopSpeed, kTopSpeed) : 0;
}

void ScrollView::OnDisable() {
    grip.reset();
    ScrollTo(offset);
    Widget::OnDisable();
}

void ScrollView::LateUpdate() {
    const float seconds = Engine::Current().DeltaTime();
    if (seconds <= 0 || !IsMoving()) return;
    if (grip) {
        // Runs also while the finger rests, so a pause before letting go takes the speed away.
        velocity = Approach(velocity, (offset - lastOffset) / seconds, kSpeedSmoothingRate, seconds);
        lastOffset = offset;
    } else if (wheelTarget) {
        MoveTo(Approach(offset, *wheelTarget, kWheelRate, seconds));
        if (offset == *wheelTarget) wheelTarget.reset();
    } else {
        Glide(seconds);
    }
}

void ScrollView::Glide(float seconds) {
    const float rate = offset == Clamped(offset) ? kFrictionRate : kBrakeRate;
    const float slower = velocity * std::exp(-rate * seconds);
    // The exact distance covered while the speed decays, whatever the frame's length; from 260 at
    // a friction rate of 2.6 it would add up to 100.
    const float reached = offset + (velocity - slower) / rate;
    velocity = std::abs(slower) < kRestSpeed ? 0 : slower;
    MoveTo(Approach(reached, Clamped(reached), kSpringRate, seconds));
}

}  // namespace quor
