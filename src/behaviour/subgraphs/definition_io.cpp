#include "behaviour/subgraphs/definition_io.h"

#include <array>
#include <utility>

#include "behaviour/module_registry.h"
#include "behaviour/propagation.h"
#include "behaviour/references/references.h"

namespace quor::behaviour {
namespace {

constexpr std::string_view TRIGGER_INPUT = "in";

struct IoKind {
    std::string_view name;
    std::string_view outputID;
    Type (*type)();
};

constexpr std::array<IoKind, 8> kKinds{{
    {"Boolean", "boolean", TypeOf<bool>},
    {"Color", "color", TypeOf<ColorString>},
    {"GameObject", "gameobject", TypeOf<GameObjectReference>},
    {"Number", "number", TypeOf<float>},
    {"String", "string", TypeOf<std::string>},
    {"Vector2", "vector2", TypeOf<Vector2>},
    {"Vector3", "vector3", TypeOf<Vector3>},
    {"Vector4", "vector4", TypeOf<Vector4>},
}};

template <std::size_t I>
struct InputOfKind final : GenericBehaviourInput {
    InputOfKind() : GenericBehaviourInput(kKinds[I].type(), kKinds[I].outputID) {}
};

template <std::size_t I>
struct OutputOfKind final : GenericBehaviourOutput {
    OutputOfKind() : GenericBehaviourOutput(kKinds[I].type()) {}
};

}  // namespace

void TriggerBehaviourOutput::Connect(BehaviourRepository& repository) {
    if (triggerInputs.empty())
        throw Error("The TriggerBehaviourOutput with id " + uniqueID + " has no input trigger");
    triggerInputs.front().Initialize(*this, repository);
}

Task<OutTrigger*> TriggerBehaviourOutput::PerformAction(const InTrigger& trigger) {
    if (trigger.triggerInputID != TRIGGER_INPUT || onInvoke.empty()) co_return nullptr;
    for (std::size_t i = 0; i + 1 < onInvoke.size(); ++i)
        co_await Invoke(*onInvoke[i], weak_from_this().lock());
    co_return onInvoke.back();
}

void TriggerBehaviourOutput::Members(json::MemberTable& member) {
    member.Array("triggerInputs", triggerInputs);
    BaseBehaviour::Members(member);
}

void TriggerBehaviourOutput::CopyFrom(const IBehaviour& original) {
    BaseBehaviour::CopyFrom(original);
    triggerInputs = static_cast<const TriggerBehaviourOutput&>(original).triggerInputs;
}

void RegisterDefinitionIo() {
    ForEachIndex<kKinds.size()>([](auto i) {
        const std::string stem = "IO." + std::string(kKinds[i].name);
        RegisterModule<InputOfKind<i>>(stem + "BehaviourInput");
        RegisterModule<OutputOfKind<i>>(stem + "BehaviourOutput");
    });
    RegisterModule<TriggerBehaviourInput>("IO.TriggerBehaviourInput");
    RegisterModule<TriggerBehaviourOutput>("IO.TriggerBehaviourOutput");
}

}  // namespace quor::behaviour
