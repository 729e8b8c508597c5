#pragma once

#include <memory>
#include <string_view>

#include "behaviour/base_behaviour.h"

namespace quor::behaviour {

// Holds one value of a fixed type and offers it through one output that is by reference.
class Variable : public BaseBehaviour {
public:
    const Value& GetValue() const { return value; }
    // No value stores the type's zero. Throws InvalidCastError for a value of another type.
    void SetValue(Value&& newValue);

    // Lets `socket` read and write the variable, which must outlive it.
    void Serve(OutValue& socket);

protected:
    // Ties the value to the content of the pack, once, when the variable is initialised.
    using Resolver = void (*)(Variable&, const BehaviourContainer&);

    // Without an id and without sockets: a graph gives it both.
    Variable(Type type, std::string_view outputID, Resolver resolve);

private:
    friend std::shared_ptr<Variable> CreateVariable(const BehaviourVariableData&, BehaviourRepository&);

    void Options(json::MemberTable& member) final;
    void CustomInitialization(BehaviourRepository& repository) final;
    void CopyFrom(const IBehaviour& original) final;

    OutputDeclaration out;
    Resolver resolve;
    Value value;
};

// The initialised variable for a declaration of a content entry; null for an unknown kind.
// Throws Error when the default value does not fit the kind.
std::shared_ptr<Variable> CreateVariable(const BehaviourVariableData& data, BehaviourRepository& repository);
// The type of the socket through which graphs reach that variable; null for an unknown kind.
Type GetVariableType(const BehaviourVariableData& data);

void RegisterVariables();

}  // namespace quor::behaviour
