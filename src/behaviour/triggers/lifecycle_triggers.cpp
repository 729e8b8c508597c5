#include "behaviour/module_registry.h"
#include "behaviour/triggers/triggers.h"
#include "behaviour/workflow_behaviour.h"

namespace quor::behaviour {
namespace {

class OnStartTrigger final : public Trigger {
    void Start() override { CallTrigger(); }
};

}  // namespace

void RegisterLifecycleTriggers() {
    RegisterModule<OnStartTrigger>("Triggers.OnStartTrigger");
}

}  // namespace quor::behaviour
