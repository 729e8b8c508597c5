/*
 * Triggers for touches and swipes anywhere on the screen. Connect subscribes to an event of a
 * component obtained for the current scene, and ScreenTrigger ends that subscription in CleanUp. A
 * touch is stored and fires at once, whereas a swipe must first pass a check against the angle,
 * threshold and length inputs. The outputs read the stored touch or swipe, so they keep their
 * values until the next one is accepted.
 */
#include "behaviour/module_family.h"
#include "behaviour/references/game_object_reference.h"
#include "behaviour/triggers/detectors.h"
#include "behaviour/triggers/subscription.h"
#include "behaviour/triggers/triggers.h"
#include "behaviour/value_text.h"
#include "behaviour/workflow_behaviour.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace quor::behaviour {
namespace {

// Base of the triggers that watch the whole screen. Their output "gameobject" is declared as a reference
// but gives the scene object itself, which is what the comparison of objects takes.
class ScreenTrigger : public Trigger {
protected:
    // Begun by the derived class in Connect and ended here in CleanUp, so a derived class has
    // nothing to release itself.
    Subscription subscription;

private:
    // They accept whatever output triggers the graph lists.
    void CustomInitialization(BehaviourRepository&) final {}
    void CleanUp() final {
        Trigger::CleanUp();
        subscription.End();
    }
};

// Ties the registered name of a touch module to the event it listens to. This is all in which the
// touch modules differ.
struct Phase {
    std::string_view name;
    OnTouchMonoTrigger::TouchEvent OnTouchMonoTrigger::*event;
};

constexpr Phase kPhases[] = {
    {"Triggers.OnTouchBeganTrigger", &OnTouchMonoTrigger::onTouchBegan},
    {"Triggers.OnTouchMovedTrigger", &OnTouchMonoTrigger::onTouchMoved},
    {"Triggers.OnTouchEndedTrigger", &OnTouchMonoTrigger::onTouchEnded},
};

class TouchTrigger : public ScreenTrigger {
protected:
    explicit TouchTrigger(const Phase& phase) : phase(phase) {}

private:
    void Connect(BehaviourRepository&) override {
        subscription.Begin(*this, OnTouchMonoTrigger::Of(Engine::Current().scene()), phase.event,
                           [this](const TouchInfo& touch) { HandleTouch(touch); });
    }

    void HandleTouch(const TouchInfo& touch) {
        LogHit(touch.gameObject);
        // Stored before CallTrigger, so that modules run by the trigger pull the data of this
        // touch and not of the one before.
        touchInfo = touch;
        CallTrigger();
    }

    Value GetPosition() const { return touchInfo.position; }
    Value GetFingerIndex() const { return touchInfo.fingerIndex; }
    Value GetTime() const { return touchInfo.time; }
    Value GetGameObject() const { return touchInfo.gameObject; }

    // A reference, so the row must outlive the module, as the static rows of kPhases do.
    const Phase& phase;
    TouchInfo touchInfo;
    Out<Vector2> position{this, "position", &TouchTrigger::GetPosition};
    Out<float> finger{this, "finger", &TouchTrigger::GetFingerIndex};
    Out<float> time{this, "deltatime", &TouchTrigger::GetTime};
    Out<GameObjectReference> gameObject{this, "gameobject", &TouchTrigger::GetGameObject};
};

class OnSwipeTrigger final : public ScreenTrigger {
    using SwipeInfo = OnSwipeMonoTrigger::SwipeInfo;

    void Connect(BehaviourRepository&) override {
        subscription.Begin(*this, OnSwipeMonoTrigger::Of(Engine::Current().scene()),
                           &OnSwipeMonoTrigger::OnSwipe,
                           [this](const SwipeInfo& swipe) { HandleSwipe(swipe).Detach(); });
    }

    // Takes the swipe by value, since pulling the inputs may wait and the event's reference may be
    // gone by then.
    Task<> HandleSwipe(SwipeInfo swipe) {
        LogInfo("Swipe {} -> {}", VectorText(swipe.from), VectorText(swipe.to));
        LogHit(swipe.gameObject);
        // A swipe that fails the check returns before the store, so the outputs still describe the
        // previous one that passed.
        if (!co_await IsSwipe(swipe.to - swipe.from)) co_return;
        swipeInfo = swipe;
        CallTrigger();
    }

    Task<bool> IsSwipe(Vector2 way) {
        // The three inputs are pulled anew for each swipe, one after the other, so a change in the
        // graph takes effect with the next swipe.
        const float wanted = co_await angle;
        const float tolerance = co_await threshold;
        const float share = co_await length;
        const Engine& engine = Engine::Current();
        const Culture& culture = engine.culture();
        LogInfo("Angle/Threshold/Length {}/{}/{}", culture.General(wanted), culture.General(tolerance),
                culture.General(share));

        // The difference is not wrapped: graphs take a swipe to the left as both 180 and -180.
        const float direction = std::atan2(way.y, way.x) * 57.29578f;
        // The length input is a share of the shorter side, which makes the demand the same in
        // portrait and landscape. On a screen of 1080 by 1920 a share of 0.5 asks for a swipe of
        // at least 540.
        const auto shorterSide = float(std::min(engine.device.screen.width, engine.device.screen.height));
        // Both limits are inclusive. With an angle of 0 and a threshold of 30, a way of (100, 50)
        // has a direction of about 26.6 and passes, while (100, 100) has 45 and fails. With an
        // angle of 180 and a threshold of 20, a direction of 170 passes, but -170 differs by 350
        // and fails.
        const bool passes =
            std::abs(direction - wanted) <= tolerance && glm::length(way) >= share * shorterSide;
        LogInfo("IsSwipe {}", passes ? "True" : "False");
        co_return passes;
    }

    Value GetGameObject() const { return swipeInfo.gameObject; }
    Value GetFrom() const { return swipeInfo.from; }
    Value GetTo() const { return swipeInfo.to; }
    Value GetDuration() const { return swipeInfo.duration; }

    SwipeInfo swipeInfo;  // the last that passed
    In<float> angle{this, "angle"};
    In<float> threshold{this, "threshold"};
    In<float> length{this, "length"};
    Out<GameObjectReference> gameObject{this, "gameobject", &OnSwipeTrigger::GetGameObject};
    Out<Vector2> from{this, "startposition", &OnSwipeTrigger::GetFrom};
    Out<Vector2> to{this, "endposition", &OnSwipeTrigger::GetTo};
    Out<float> duration{this, "duration", &OnSwipeTrigger::GetDuration};
};

}  // namespace

void RegisterTouchTriggers() {
    // The touch modules take their names and events from kPhases, so a further phase needs only a
    // row there.
    RegisterFamily<TouchTrigger, kPhases>();
    RegisterModule<OnSwipeTrigger>("Triggers.OnSwipeTrigger");
}

}  // namespace quor::behaviour
