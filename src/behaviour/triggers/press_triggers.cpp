/*
 * Triggers that fire when a scene object is tapped, held or clicked. ObjectTrigger pulls the
 * object once on connecting and gives it to Watch, which fetches or adds the component that
 * reports presses and puts a handler on its event. Tap and long press share OnTapMonoTrigger and
 * differ in how they judge the press time it reports.
 */
#include "behaviour/module_registry.h"
#include "behaviour/triggers/bridges.h"
#include "behaviour/triggers/object_trigger.h"
#include "behaviour/triggers/triggers.h"
#include "platform/core/log.h"
#include "platform/engine/collider.h"
#include "platform/engine/engine.h"
#include "platform/engine/renderer.h"

namespace quor::behaviour {
namespace {

// One collider anywhere in the object or its children is enough to leave everything as it is.
// Otherwise the object of each renderer found gets a box of its own.
void AddBoxColliderIfNotExists(const GameObject& object) {
    if (object.GetComponentInChildren<Collider>()) return;
    for (const Renderer* renderer : object.GetComponentsInChildren<Renderer>())
        renderer->gameObject().AddComponent<BoxCollider>();
}

class PressTrigger : public ObjectTrigger {
    // Pulled from the input again on each request, so it can differ from the object being watched,
    // which was chosen on connecting.
    Out<GameObjectReference> gameObject{this, "gameobject", &PressTrigger::PullTarget};
    // Existing graphs count on these two being zero.
    Out<Vector2> screenPosition{this, "screenposition", [] { return Vector2(); }};
    Out<Vector3> objectPosition{this, "objectposition", [] { return Vector3(); }};
};

class OnTapTrigger final : public PressTrigger {
    static constexpr float kMaxTapTime = 0.2f;

    Task<> Watch(Target pulled) override {
        GameObject& object = Require(pulled).GetGameObject();
        AddBoxColliderIfNotExists(object);
        object.GetOrAddComponent<OnTapMonoTrigger>().OnTap.Add(*this, [this](const auto&, float pressTime) {
            // The limit itself is no tap: 0.19 fires and 0.2 does not. With the long press at its
            // fallback of 1, a press of 0.5 fires neither trigger.
            if (pressTime < kMaxTapTime) CallTrigger();
        });
        return {};
    }
};

class OnLongPressTrigger final : public PressTrigger {
    static constexpr float kFallbackThreshold = 1;

    Task<> Watch(Target pulled) override {
        // Read once on connecting. Both handlers keep a copy, so a later change of the input does
        // not reach them.
        const float threshold = co_await PullThreshold();
        auto& taps = Require(pulled).GetGameObject().GetOrAddComponent<OnTapMonoTrigger>().OnTap;
        // Captures the threshold alone and nothing of the module, because it is added without
        // naming the module, unlike the handler below.
        taps.Add([threshold](const auto&, float pressTime) {
            const Culture& culture = Engine::Current().culture();
            LogInfo("Current {} Expected {}", culture.General(pressTime), culture.General(threshold));
        });
        taps.Add(*this, [this, threshold](const auto&, float pressTime) {
            if (pressTime >= threshold) CallTrigger();
        });
    }

    // The await stands inside the try so that an error from pulling the input ends here and the
    // fallback is used, instead of keeping the trigger from connecting.
    Task<float> PullThreshold() {
        try {
            co_return co_await seconds;
        } catch (const std::exception&) {
            co_return kFallbackThreshold;
        }
    }

    In<float> seconds{this, "number"};
};

class OnClick final : public ObjectTrigger {
public:
    OnClick() : ObjectTrigger("target") {}

private:
    Task<> Watch(Target pulled) override {
        // A null object is logged and leaves the trigger without a handler, while the other two
        // triggers pass theirs to Require.
        if (pulled) {
            pulled->GetGameObject().GetOrAddComponent<ClickHandler>().OnClick.Add(*this,
                                                                                  [this] { CallTrigger(); });
        } else {
            LogErrorToFile("GameObject is null");
        }
        return {};
    }
};

}  // namespace

void RegisterPressTriggers() {
    RegisterModule<OnTapTrigger>("Triggers.OnTapTrigger");
    RegisterModule<OnLongPressTrigger>("Triggers.OnLongPressTrigger");
    RegisterModule<OnClick>("Triggers.OnClick");
}

}  // namespace quor::behaviour
