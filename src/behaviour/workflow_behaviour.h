#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "behaviour/base_behaviour.h"
#include "behaviour/trigger_sockets.h"

namespace quor::behaviour {

inline constexpr std::string_view kActionTrigger = "action";

// Base of the modules with trigger sockets.
class WorkflowBehaviour : public BaseBehaviour {
public:
    void RegisterCallback(InTrigger& trigger, std::string_view outTriggerID) final;

    // These throw Error when there is no such socket.
    OutTrigger& GetOutTrigger(std::string_view id);
    InTrigger& GetInTrigger(std::string_view id);

    void Members(json::MemberTable& member) override;

    GraphVector<OutTrigger> triggerOutputs;
    GraphVector<InTrigger> triggerInputs;

protected:
    explicit WorkflowBehaviour(std::initializer_list<std::string_view> outTriggerIDs);

    // Fires an output trigger and ends when all that it set off has ended. It never fails: errors are
    // logged. A module that is cleaned up fires nothing.
    Task<> CallTrigger(std::string_view id);
    // The output trigger to fire; null when the module is cleaned up or, which is logged, has none of that
    // id.
    OutTrigger* Exit(std::string_view id);

    void CopyFrom(const IBehaviour& original) override;

private:
    Task<> InvokeAndReport(const OutTrigger& trigger);
};

// Base of the modules that fire when something happens outside the graph.
class Trigger : public WorkflowBehaviour {
protected:
    explicit Trigger(std::string_view outTriggerID = kActionTrigger)
        : WorkflowBehaviour({outTriggerID}), outTriggerID(outTriggerID) {}

    // Fires without waiting for the chain.
    void CallTrigger();
    // Checks that the graph left the module its one output trigger.
    void CustomInitialization(BehaviourRepository& repository) override;

private:
    std::string_view outTriggerID;
};

// Base of the actions that choose how the chain goes on: their PerformAction ends with
// `co_return Exit("true")`.
class BranchingAction : public WorkflowBehaviour, public ITriggerableModule {
public:
    // Whoever overrides it calls it first.
    void Connect(BehaviourRepository& repository) override {
        GetTriggerInput().Initialize(*this, repository);
    }
    InTrigger& GetTriggerInput() { return GetInTrigger(kActionTrigger); }

protected:
    using WorkflowBehaviour::WorkflowBehaviour;
};

// Base of the modules that do something when they are triggered and then fire their output trigger.
class Action : public BranchingAction {
public:
    Task<OutTrigger*> PerformAction(const InTrigger&) final;

protected:
    explicit Action(std::string_view triggerOutputID = kActionTrigger)
        : BranchingAction({triggerOutputID}), triggerOutputID(triggerOutputID) {}

    // An error ends this branch of the chain and is logged. It may run several times at once.
    virtual Task<> Perform() = 0;

private:
    OutTrigger* OwnExit();
    Task<OutTrigger*> ExitAfter(Task<> work);

    std::string_view triggerOutputID;
    OutTrigger* exit = nullptr;
};

}  // namespace quor::behaviour
