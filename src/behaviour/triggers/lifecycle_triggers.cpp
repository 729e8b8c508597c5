#include "behaviour/module_registry.h"
#include "behaviour/triggers/bridges.h"
#include "behaviour/triggers/object_trigger.h"
#include "behaviour/triggers/triggers.h"

namespace quor::behaviour {
namespace {

class OnStartTrigger final : public Trigger {
    void Start() override { CallTrigger(); }
};

template <class Bridge, Event<> Bridge::*Raised>
class BridgeTrigger : public ObjectTrigger {
    Task<> Watch(Target pulled) final {
        Bridge& bridge = Require(pulled).GetGameObject().template GetOrAddComponent<Bridge>();
        (bridge.*Raised).Add(*this, [this] { CallTrigger(); });
        return {};
    }
};

template <class Bridge, Event<> Bridge::*Raised>
class BridgeTriggerWithOutput final : public BridgeTrigger<Bridge, Raised> {
    Out<GameObjectReference> gameObject{this, "gameobject", &BridgeTriggerWithOutput::PullTarget};
};

using OnLoadTrigger = BridgeTriggerWithOutput<OnLoadMonoTrigger, &OnLoadMonoTrigger::OnLoad>;
using OnUpdateTrigger = BridgeTriggerWithOutput<OnUpdateMonoTrigger, &OnUpdateMonoTrigger::OnNextFrame>;
using OnFixedUpdateTrigger =
    BridgeTriggerWithOutput<OnFixedUpdateMonoTrigger, &OnFixedUpdateMonoTrigger::OnNextFrame>;
using OnUnloadTrigger = BridgeTrigger<OnUnloadMonoTrigger, &OnUnloadMonoTrigger::OnUnload>;

}  // namespace

void RegisterLifecycleTriggers() {
    RegisterModule<OnStartTrigger>("Triggers.OnStartTrigger");
    RegisterModule<OnLoadTrigger>("Triggers.OnLoadTrigger");
    RegisterModule<OnUpdateTrigger>("Triggers.OnUpdateTrigger");
    RegisterModule<OnFixedUpdateTrigger>("Triggers.OnFixedUpdateTrigger");
    RegisterModule<OnUnloadTrigger>("Triggers.OnUnloadTrigger");
}

}  // namespace quor::behaviour
