#pragma once

#include <string_view>
#include <vector>

#include "behaviour/workflow_behaviour.h"

// The modules at the edge of a sub-graph definition. A BehaviourInstance joins them to its own sockets.
namespace quor::behaviour {

// Stands for a value that comes from the graph outside.
class GenericBehaviourInput : public BaseBehaviour {
public:
    void LinkInstanceGetter(Getter getter) { GetOutputValue(out.definition.id).LinkGetter(getter); }

protected:
    GenericBehaviourInput(Type type, std::string_view outputID) : out(this, {outputID, type}) {}

private:
    OutputDeclaration out;
};

// Hands a value out, without checking its type.
class GenericBehaviourOutput : public BaseBehaviour {
public:
    Pending Request() const { return in.Socket().Request(); }

protected:
    explicit GenericBehaviourOutput(Type type) : in(this, {"in", type}) {}

private:
    InputDeclaration in;
};

class TriggerBehaviourInput final : public Trigger {
public:
    TriggerBehaviourInput() : Trigger(kOutput) {}

    // The output trigger with which a chain from outside goes on, or null.
    OutTrigger* Perform() { return Exit(kOutput); }

private:
    static constexpr std::string_view kOutput = "trigger";
};

class TriggerBehaviourOutput final : public BaseBehaviour, public ITriggerableModule {
public:
    void Connect(BehaviourRepository& repository) override;
    Task<OutTrigger*> PerformAction(const InTrigger& trigger) override;
    void Members(json::MemberTable& member) override;

    // The instance's output triggers that this module fires, one after another.
    std::vector<OutTrigger*> onInvoke;

private:
    void CopyFrom(const IBehaviour& original) override;

    std::vector<InTrigger> triggerInputs;
};

void RegisterDefinitionIo();

}  // namespace quor::behaviour
