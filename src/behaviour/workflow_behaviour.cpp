/*
 * Passes control between modules through trigger sockets, which are looked up by id. Exit picks
 * the output trigger for the next step and gives none once the module is stopped. A Trigger starts
 * a chain from outside and does not wait for it, while the base's CallTrigger does and reports its
 * errors on the module. An Action runs Perform and hands back the output trigger with which the
 * chain goes on.
 */
#include "behaviour/workflow_behaviour.h"

#include <fmt/core.h>

#include "behaviour/graph_log.h"
#include "behaviour/propagation.h"
#include "util/json/convert.h"

namespace quor::behaviour {
namespace {

template <class Socket>
Socket& RequireTrigger(const IBehaviour& module, std::string_view id, Socket* found) {
    if (found) return *found;
    throw Error(fmt::format("Invalid OutTrigger id \"{}\" on WorkflowModule {}", id, module.ClassName()));
}

}  // namespace

WorkflowBehaviour::WorkflowBehaviour(std::initializer_list<std::string_view> outTriggerIDs) {
    for (const std::string_view id : outTriggerIDs) triggerOutputs.emplace_back(SocketId(id));
}

void WorkflowBehaviour::RegisterCallback(InTrigger& trigger, std::string_view outTriggerID) {
    // An unknown id is ignored here, while GetOutTrigger throws for it.
    if (OutTrigger* source = FindById(triggerOutputs, &OutTrigger::triggerOutputID, outTriggerID))
        source->RegisterCallback(trigger);
}

OutTrigger& WorkflowBehaviour::GetOutTrigger(std::string_view id) {
    return RequireTrigger(*this, id, FindById(triggerOutputs, &OutTrigger::triggerOutputID, id));
}

InTrigger& WorkflowBehaviour::GetInTrigger(std::string_view id) {
    return RequireTrigger(*this, id, FindById(triggerInputs, &InTrigger::triggerInputID, id));
}

OutTrigger* WorkflowBehaviour::Exit(std::string_view id) {
    // Checked first, so that a module that was cleaned up does not report a missing trigger.
    if (IsStopped()) return nullptr;
    OutTrigger* trigger = FindById(triggerOutputs, &OutTrigger::triggerOutputID, id);
    if (!trigger)
        ReportRuntimeException(fmt::format("Invalid trigger id {} on workflow moudle {}", id, ClassName()));
    return trigger;
}

Task<> WorkflowBehaviour::CallTrigger(std::string_view id) {
    const OutTrigger* trigger = Exit(id);
    return trigger ? InvokeAndReport(*trigger) : Task<>();
}

Task<> WorkflowBehaviour::InvokeAndReport(const OutTrigger& trigger) {
    try {
        // `trigger` refers into triggerOutputs, so that list must not change until the chain ends.
        co_await Invoke(trigger, weak_from_this().lock());
    } catch (...) {
        ReportRuntimeException(Describe(std::current_exception()));
    }
}

void WorkflowBehaviour::Members(json::MemberTable& member) {
    Options(member);
    member.Array("triggerOutputs", triggerOutputs);
    member.Array("triggerInputs", triggerInputs);
    SocketMembers(member);
}

void WorkflowBehaviour::CopyFrom(const IBehaviour& module) {
    BaseBehaviour::CopyFrom(module);
    const auto& original = static_cast<const WorkflowBehaviour&>(module);
    // Replacing the lists can invalidate pointers from earlier lookups, such as the one OwnExit
    // keeps, so copy before the module runs.
    triggerOutputs = original.triggerOutputs;
    triggerInputs = original.triggerInputs;
}

void Trigger::CallTrigger() {
    if (const OutTrigger* trigger = Exit(outTriggerID)) InvokeAndForget(*trigger, weak_from_this().lock());
}

void Trigger::CustomInitialization(BehaviourRepository&) {
    // Fails at initialisation, where Exit would only log the mismatch at the first event. The
    // count comes first because front() needs an element.
    if (triggerOutputs.size() != 1) {
        throw Error(fmt::format("WorkflowModule {} has {} output triggers but expected 1.", ClassName(),
                                triggerOutputs.size()));
    }
    if (const SocketId& id = triggerOutputs.front().triggerOutputID; id != outTriggerID) {
        throw Error(
            fmt::format("WorkflowModule {} has output trigger with id {} was not expected to have that one.",
                        ClassName(), id));
    }
}

// Most actions end without a wait, and then cost no second coroutine.
Task<OutTrigger*> Action::PerformAction(const InTrigger& trigger) {
    // Any other input skips Perform and goes straight to the exit.
    if (trigger.triggerInputID == kActionTrigger) {
        Task<> work = Perform();
        if (!work.IsDone()) return ExitAfter(std::move(work));
        // Lets an error of the finished work out here, so that the exit does not fire.
        work.Get();
    }
    return Task<OutTrigger*>::FromResult(OwnExit());
}

Task<OutTrigger*> Action::ExitAfter(Task<> work) {
    co_await work;
    co_return OwnExit();
}

OutTrigger* Action::OwnExit() {
    // The lookup is done once and kept. A stopped module looks again, because Exit then gives null
    // and so clears the kept pointer.
    if (!exit || IsStopped()) exit = Exit(triggerOutputID);
    return exit;
}

}  // namespace quor::behaviour
