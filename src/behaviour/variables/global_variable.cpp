/*
 * Lets graphs in one scene work on the same variable. The scene holds the declarations and, by id,
 * the variables made from them. Initialize takes the socket's type from the declaration;
 * CustomInitialization makes the variable on first use and links the module's output to it. The
 * declarations must therefore be set before a graph initialises.
 */
#include "behaviour/variables/global_variable.h"

#include <map>
#include <utility>

#include "behaviour/variables/variable.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "util/json/convert.h"

namespace quor::behaviour {
namespace {

constexpr std::string_view kOutputID = "out";

struct EntryVariables {
    std::vector<BehaviourVariableData> declarations;
    std::map<std::string, std::shared_ptr<Variable>> made;
};

EntryVariables& Current() {
    return Engine::Current().scene().Shared<EntryVariables>();
}

}  // namespace

void GlobalVariable::SetVariableDatas(std::vector<BehaviourVariableData> declarations) {
    // Assigning the whole struct also empties the map, so a variable of an earlier entry is not
    // found under an equal id.
    Current() = {std::move(declarations)};
}

const std::vector<BehaviourVariableData>& GlobalVariable::VariableDatas() {
    return Current().declarations;
}

const BehaviourVariableData* GlobalVariable::FindDeclaration() const {
    return FindById(VariableDatas(), &BehaviourVariableData::id, globalId);
}

// Only now is the output's type known. The socket itself must come from the graph, so the default
// socket that a declaration brings is dropped.
void GlobalVariable::Initialize(BehaviourRepository& repository) {
    if (const BehaviourVariableData* data = FindDeclaration()) {
        auto given = std::exchange(output, decltype(output)(std::in_place));
        out.emplace(this, ConnectionDefinition{kOutputID, GetVariableType(*data), true});
        output = std::move(given);
    }
    BaseBehaviour::Initialize(repository);
}

void GlobalVariable::CustomInitialization(BehaviourRepository& repository) {
    const BehaviourVariableData* data = FindDeclaration();
    if (!data) throw Error("Can't find global Variable with id " + globalId);
    // The first request adds a null entry. If CreateVariable throws, it stays null and the next
    // module tries again.
    std::shared_ptr<Variable>& shared = Current().made[data->id];
    if (!shared) shared = CreateVariable(*data, repository);
    variable = shared;
    Require(variable).Serve(GetOutputReference(kOutputID));
}

void GlobalVariable::Options(json::MemberTable& member) {
    member("globalId", globalId);
}

}  // namespace quor::behaviour
