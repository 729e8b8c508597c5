#pragma once

#include <optional>
#include <string>
#include <vector>

#include "behaviour/behaviour_repository.h"
#include "behaviour/trigger_sockets.h"
#include "behaviour/value_sockets.h"

namespace quor::behaviour {

class TriggerBehaviourInput;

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
    void Members(json::MemberTable& member) override;

private:
    InValue* FindInput(std::string_view id) override { return FindById(input, &InValue::inputID, id); }
    OutValue* FindOutput(std::string_view id) override { return FindById(output, &OutValue::outputID, id); }
    void CopyFrom(const IBehaviour& original) override;

    void JoinSockets(BehaviourRepository& repository);
    template <class Module>
    Module& InnerModule(const std::string& id) const;

    std::string packageID;
    std::vector<InDefinitionTrigger> triggerInputs;
    std::vector<OutDefinitionTrigger> triggerOutputs;
    std::vector<InDefinitionValue> input;
    std::vector<OutDefinitionValue> output;
    std::optional<BehaviourRepository> copy;
};

}  // namespace quor::behaviour
