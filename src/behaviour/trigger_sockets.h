#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "behaviour/forward.h"
#include "behaviour/graph_memory.h"
#include "behaviour/id.h"
#include "behaviour/run_limits.h"
#include "platform/core/task.h"
#include "util/json/forward.h"

namespace quor::behaviour {

class InTrigger;
class OutTrigger;
class WorkflowBehaviour;

// A module that can receive triggers.
class ITriggerableModule {
public:
    // Does the module's work and yields the output trigger with which the chain goes on, or null.
    // Leaving that last firing to the caller keeps long chains and loops off the stack.
    virtual Task<OutTrigger*> PerformAction(const InTrigger& trigger) = 0;

protected:
    ~ITriggerableModule() = default;
};

// A trigger edge, kept at its receiving end.
struct TriggerReference {
    Id targetModuleID;
    SocketId targetTriggerOutputID;

    // Throws Error when the graph has no such module.
    IBehaviour& GetTargetBehaviour(const BehaviourRepository& repository) const;
    // Failures are logged as warnings.
    void RegisterCallback(InTrigger& trigger, const BehaviourRepository& repository) const;
    void Members(json::MemberTable& member);
};

class InTrigger {
public:
    // Makes `module` the one that performs, and registers with every source.
    void Initialize(ITriggerableModule& module, const BehaviourRepository& repository);
    // For building a graph in code.
    void AddConnection(WorkflowBehaviour& module, std::string_view triggerOutputID);

    Task<OutTrigger*> Perform() const { return parentModule->PerformAction(*this); }
    void Members(json::MemberTable& member);

    SocketId triggerInputID;
    GraphVector<TriggerReference> references;
    RunLimits::Tally tally;

private:
    ITriggerableModule* parentModule = nullptr;
};

class OutTrigger {
public:
    OutTrigger();
    explicit OutTrigger(SocketId id) : triggerOutputID(std::move(id)) {}

    void RegisterCallback(InTrigger& trigger);
    // Taken anew after anything has run that may register another.
    std::span<InTrigger* const> InTriggers() const {
        return more.empty() ? std::span(&first, first ? 1 : 0) : std::span(more);
    }
    void Members(json::MemberTable& member);

    SocketId triggerOutputID;

private:
    // Most have one, which lies here: no allocation of its own, and no further memory to visit in a chain.
    InTrigger* first = nullptr;
    std::vector<InTrigger*> more;  // all of them, once there are two
};

}  // namespace quor::behaviour
