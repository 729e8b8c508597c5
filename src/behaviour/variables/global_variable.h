#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "behaviour/base_behaviour.h"

namespace quor::behaviour {

class Variable;

// Stands for a variable that the content entry declares and that all its graphs share.
class GlobalVariable final : public BaseBehaviour {
public:
    // For whoever displays an entry, before its graphs are attached: from now on these are the scene's
    // declarations, each with its default value. Graphs that already run keep their variables.
    static void SetVariableDatas(std::vector<BehaviourVariableData> declarations);
    static const std::vector<BehaviourVariableData>& VariableDatas();

    void Initialize(BehaviourRepository& repository) override;

private:
    void Options(json::MemberTable& member) override;
    void CustomInitialization(BehaviourRepository& repository) override;
    const BehaviourVariableData* FindDeclaration() const;

    std::string globalId;
    std::optional<OutputDeclaration> out;
    std::shared_ptr<Variable> variable;
};

}  // namespace quor::behaviour
