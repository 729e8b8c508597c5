/*
 * Follows a single finger from its first contact to its end, and passes the final position to the
 * plane finder if the finger never strayed.
 */
#include "platform/ar/anchor_input_listener.h"

#include "platform/engine/engine.h"
#include "platform/widgets/hit_test.h"

namespace quor {
namespace {

constexpr float kTapSlop = 0.06f;  // inches

}  // namespace

void AnchorInputListener::Update() {
    const Engine& engine = Engine::Current();
    const std::vector<Touch>& touches = engine.input.Touches();
    if (touches.size() != 1) return tapBegan.reset();

    const Touch& touch = touches[0];
    // A touch that begins on a widget leaves tapBegan empty, so sliding off the widget cannot make
    // it a tap.
    if (touch.phase == TouchPhase::Began && !HitTest(scene(), touch.position).isWidget) {
        tapBegan = touch.position;
    }
    // At 160 dpi the finger may stray 9.6 pixels.
    if (tapBegan && glm::distance(*tapBegan, touch.position) > kTapSlop * engine.device.screen.dpi)
        tapBegan.reset();
    if (touch.IsOver() && std::exchange(tapBegan, std::nullopt) && touch.phase == TouchPhase::Ended) {
        planeFinder->PerformHitTest(touch.position);
    }
}

}  // namespace quor
