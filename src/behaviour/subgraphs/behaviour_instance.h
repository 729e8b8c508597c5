#pragma once

#include <optional>
#include <string>
#include <vector>

#include "behaviour/behaviour_repository.h"
#include "behaviour/trigger_sockets.h"
#include "behaviour/value_sockets.h"

namespace quor::behaviour {

class GenericBehaviourInput;
class GenericBehaviourOutput;
class TriggerBehaviourInput;
class TriggerBehaviourOutput;

// The sockets of an instance. Each names the module within the definition that it is joined to.
struct InDefinitionTrigger : InTrigger {
    std::string definitionTriggerInputBehaviourID;
    TriggerBehaviourInput* targetPackageModule = nullptr;
    void Members(json::MemberTable& member);
};

struct OutDefinitionTrigger : OutTrigger {
    std::string definitionTriggerOutputBehaviourID;
    void Members(json::MemberTable& member);
};

struct InDefinitionValue : InValue {
    std::string definitionInputBehaviourID;
    void Members(json::MemberTable& member);
};

struct OutDefinitionValue : OutValue {
    std::string definitionOutputBehaviourID;
    void Members(json::MemberTable& member);
};

// Runs its own copy of a sub-graph definition. To the graph around it, it is one module. In each step,
// the first error of an inner module ends that step for the whole instance.
class BehaviourInstance final : public IBehaviour, public ITriggerableModule {
public:
    void Initialize(BehaviourRepository& repository) override;
    void Connect(BehaviourRepository& repository) override;
    void Start() override;
    void CleanUp() override;
    void RegisterCallback(InTrigger& trigger, std::string_view outTriggerID) override;
    Task<OutTrigger*> PerformAction(const InTrigger& trigger) override;

    const std::string& PackageID() const { return packageID; }
    // The first with that id, or null.
    InDefinitionTrigger* GetTriggerInput(std::string_view id) {
        return FindById(triggerInputs, &InTrigger::triggerInputID, id);
    }
    // The copy's first module with that id; null when there is none or it is of another kind.
    TriggerBehaviourInput* GetBehaviourTriggerInputModule(std::string_view id) const;
    TriggerBehaviourOutput* GetBehaviourTriggerOutputModule(std::string_view id) const;
    GenericBehaviourInput* GetBehaviorDefinitionInputModule(std::string_view id) const;
    GenericBehaviourOutput* GetBehaviorDefinitionOutputModule(std::string_view id) const;
    void Members(json::MemberTable& member) override;

private:
    InValue* FindInput(std::string_view id) override { return FindById(input, &InValue::inputID, id); }
    OutValue* FindOutput(std::string_view id) override { return FindById(output, &OutValue::outputID, id); }
    void CopyFrom(const IBehaviour& original) override;

    void JoinSockets(BehaviourRepository& repository);
    IBehaviour* InnerModule(std::string_view id) const { return copy ? copy->GetBehaviourByID(id) : nullptr; }

    std::string packageID;
    std::vector<InDefinitionTrigger> triggerInputs;
    std::vector<OutDefinitionTrigger> triggerOutputs;
    std::vector<InDefinitionValue> input;
    std::vector<OutDefinitionValue> output;
    std::optional<BehaviourRepository> copy;
};

}  // namespace quor::behaviour
