#include "behaviour/trigger_sockets.h"

#include "behaviour/behaviour_repository.h"
#include "behaviour/workflow_behaviour.h"
#include "platform/core/errors.h"
#include "platform/core/guid.h"
#include "platform/core/log.h"
#include "util/json/convert.h"

namespace quor::behaviour {

IBehaviour& TriggerReference::GetTargetBehaviour(const BehaviourRepository& repository) const {
    if (IBehaviour* target = repository.GetBehaviourByID(targetModuleID)) return *target;
    throw Error("Invalid connection. Trigger Reference was not connected to anything. Given id was " +
                targetModuleID);
}

void TriggerReference::RegisterCallback(InTrigger& trigger, const BehaviourRepository& repository) const {
    IBehaviour* target = nullptr;
    try {
        target = &GetTargetBehaviour(repository);
        target->RegisterCallback(trigger, targetTriggerOutputID);
    } catch (const std::exception& error) {
        LogWarning("{}", error.what());
        LogWarning("{} Quor.Behaviour.TriggerReference [{} / {} / {}]",
                   target ? "Register Callback failed, Empty Trigger detected" : "Getting Behaviour failed",
                   trigger.triggerInputID, targetTriggerOutputID, targetModuleID);
    }
}

void TriggerReference::Members(json::MemberTable& member) {
    member("targetModuleID", targetModuleID);
    member("targetTriggerOutputID", targetTriggerOutputID);
}

void InTrigger::Initialize(ITriggerableModule& module, const BehaviourRepository& repository) {
    parentModule = &module;
    for (const TriggerReference& reference : references) reference.RegisterCallback(*this, repository);
}

void InTrigger::AddConnection(WorkflowBehaviour& module, std::string_view triggerOutputID) {
    references.push_back({module.UniqueID(), module.GetOutTrigger(triggerOutputID).triggerOutputID});
}

void InTrigger::Members(json::MemberTable& member) {
    member("triggerInputID", triggerInputID);
    member("references", references);
}

OutTrigger::OutTrigger() : triggerOutputID(NewGuid()) {}

void OutTrigger::RegisterCallback(InTrigger& trigger) {
    if (!first) {
        first = &trigger;
        return;
    }
    if (more.empty()) more.push_back(first);
    more.push_back(&trigger);
}

void OutTrigger::Members(json::MemberTable& member) {
    member("triggerOutputID", triggerOutputID);
}

}  // namespace quor::behaviour
