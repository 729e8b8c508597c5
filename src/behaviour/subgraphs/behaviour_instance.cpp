/*
 * Runs a definition as one module of the surrounding graph. Initialize clones the definition's
 * modules into a private copy and joins this instance's sockets to the input and output modules
 * inside it; Connect and Start then pass on to the copy and need it to exist. Values are pulled
 * through linked getters in both directions. A trigger enters through PerformAction and leaves
 * through the onInvoke lists of the inner output modules.
 */
#include "behaviour/subgraphs/behaviour_instance.h"

#include <fmt/core.h>

#include "behaviour/subgraphs/definition_io.h"
#include "behaviour/subgraphs/expansion.h"
#include "util/json/convert.h"

namespace quor::behaviour {

// Each of these four sockets adds to the plain one the id of the module inside the definition that
// it is joined to.
void InDefinitionTrigger::Members(json::MemberTable& member) {
    member("definitionTriggerInputBehaviourID", definitionTriggerInputBehaviourID);
    InTrigger::Members(member);
}

void OutDefinitionTrigger::Members(json::MemberTable& member) {
    member("definitionTriggerOutputBehaviourID", definitionTriggerOutputBehaviourID);
    OutTrigger::Members(member);
}

void InDefinitionValue::Members(json::MemberTable& member) {
    member("definitionInputBehaviourID", definitionInputBehaviourID);
    InValue::Members(member);
}

void OutDefinitionValue::Members(json::MemberTable& member) {
    member("definitionOutputBehaviourID", definitionOutputBehaviourID);
    OutValue::Members(member);
}

// Null when the id belongs to a module of another kind, as the cast then fails. JoinSockets relies
// on this for its check.
TriggerBehaviourInput* BehaviourInstance::GetBehaviourTriggerInputModule(std::string_view id) const {
    return dynamic_cast<TriggerBehaviourInput*>(InnerModule(id));
}

TriggerBehaviourOutput* BehaviourInstance::GetBehaviourTriggerOutputModule(std::string_view id) const {
    return dynamic_cast<TriggerBehaviourOutput*>(InnerModule(id));
}

GenericBehaviourInput* BehaviourInstance::GetBehaviorDefinitionInputModule(std::string_view id) const {
    return dynamic_cast<GenericBehaviourInput*>(InnerModule(id));
}

GenericBehaviourOutput* BehaviourInstance::GetBehaviorDefinitionOutputModule(std::string_view id) const {
    return dynamic_cast<GenericBehaviourOutput*>(InnerModule(id));
}

void BehaviourInstance::Initialize(BehaviourRepository& repository) {
    const BehaviourDefinition* definition = repository.GetDefinitionByID(packageID);
    if (!definition)
        throw Error(fmt::format("Instance {} finds no definition with id {}", uniqueID, packageID));
    // An instance inside the copy is initialized with the copy as its repository, so the test
    // leaves the reservation to an instance outside any sub-graph.
    if (!repository.IsSubGraph()) ReserveExpansion(*definition, repository);
    copy.emplace(repository, CloneModules(definition->modules));
    // Has to follow the making of the copy, which the inner modules get as their repository, and
    // not the surrounding one.
    for (const auto& module : copy->Behaviors()) module->Initialize(*copy);
    JoinSockets(repository);
}

// The getters and onInvoke keep the addresses of sockets in this instance's lists. From here on
// those elements must stay where they are for as long as the copy can use them.
void BehaviourInstance::JoinSockets(BehaviourRepository& repository) {
    const auto required = [this](auto* module, const std::string& id) {
        if (module) return module;
        throw Error(
            fmt::format("Instance {} names module {} of definition {}, which is missing or of another kind",
                        uniqueID, id, packageID));
    };
    for (InDefinitionValue& socket : input) {
        const std::string& id = socket.definitionInputBehaviourID;
        // Values enter here: when the inner module is asked for its value, the request goes on to
        // the outer socket.
        required(GetBehaviorDefinitionInputModule(id), id)->LinkInstanceGetter([&socket] {
            return socket.Request();
        });
    }
    for (OutDefinitionValue& socket : output) {
        const std::string& id = socket.definitionOutputBehaviourID;
        const auto* source = required(GetBehaviorDefinitionOutputModule(id), id);
        // Values leave the other way round: the outer socket asks the module inside the copy.
        socket.LinkGetter([source] { return source->Request(); });
    }
    for (InDefinitionTrigger& socket : triggerInputs) {
        // Sockets that share an id all lead where the first of them does.
        const InDefinitionTrigger* first = GetTriggerInput(socket.triggerInputID);
        // Not checked with `required`: a null target lets the graph load, and PerformAction throws
        // only when the trigger is fired.
        socket.targetPackageModule = GetBehaviourTriggerInputModule(first->definitionTriggerInputBehaviourID);
        socket.Initialize(*this, repository);
    }
    for (OutDefinitionTrigger& socket : triggerOutputs) {
        const std::string& id = socket.definitionTriggerOutputBehaviourID;
        required(GetBehaviourTriggerOutputModule(id), id)->onInvoke.push_back(&socket);
    }
}

void BehaviourInstance::Connect(BehaviourRepository& repository) {
    // There is no copy until Initialize has got as far as making one.
    if (!copy) return;
    for (const auto& module : copy->Behaviors()) module->Connect(*copy);
    // The inputs are connected in the surrounding graph, where this instance stands, while the
    // modules above were connected within the copy.
    for (InDefinitionValue& socket : input) socket.InitializeConnection(repository);
}

void BehaviourInstance::Start() {
    if (!copy) return;
    for (const auto& module : copy->Behaviors()) module->Start();
}

// Goes on past a failing module, so that nothing of the copy stays hooked to an event.
void BehaviourInstance::CleanUp() {
    if (copy) copy->CleanUp();
}

void BehaviourInstance::RegisterCallback(InTrigger& trigger, std::string_view outTriggerID) {
    // An id that no output trigger has is passed over without an error.
    if (OutTrigger* source = FindById(triggerOutputs, &OutTrigger::triggerOutputID, outTriggerID))
        source->RegisterCallback(trigger);
}

Task<OutTrigger*> BehaviourInstance::PerformAction(const InTrigger& trigger) {
    // The cast is unchecked, so `trigger` must be one of this instance's own triggerInputs.
    TriggerBehaviourInput* target = static_cast<const InDefinitionTrigger&>(trigger).targetPackageModule;
    if (!target) {
        throw NullReferenceError(
            fmt::format("Input trigger {} of instance {} leads to no TriggerBehaviourInput",
                        trigger.triggerInputID, uniqueID));
    }
    // The task is already done when it is returned. It carries the output trigger that the inner
    // module gives, and the loop that walks the chain goes on from there, so entering a sub-graph
    // starts no walk of its own.
    return Task<OutTrigger*>::FromResult(target->Perform());
}

void BehaviourInstance::Members(json::MemberTable& member) {
    member("uniqueID", uniqueID);
    member("packageID", packageID);
    member.Array("triggerInputs", triggerInputs);
    member.Array("triggerOutputs", triggerOutputs);
    member.Array("input", input);
    member.Array("output", output);
}

// `module` must be a BehaviourInstance, as the cast does not check it. The uniqueID and the
// expanded copy are not taken over, so this instance needs its own Initialize.
void BehaviourInstance::CopyFrom(const IBehaviour& module) {
    const auto& original = static_cast<const BehaviourInstance&>(module);
    packageID = original.packageID;
    triggerInputs = original.triggerInputs;
    triggerOutputs = original.triggerOutputs;
    input = original.input;
    output = original.output;
    // A default can be a reference object held by shared_ptr. Shared with the original, it would
    // be resolved for both as soon as either resolved it.
    for (InValue& socket : input) socket.defaultValue = socket.defaultValue.FreshCopy();
}

}  // namespace quor::behaviour
