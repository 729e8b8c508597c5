/*
 * Moves values along the edges between modules. An InValue stores the ids of its source module and
 * output, InitializeConnection turns them into a pointer, and from then on a request goes straight
 * to that OutValue, which yields a held value or calls its getter. Without a connection the input
 * yields its default. Writes take the same edge in the other direction, but only between sockets
 * that are by reference.
 */
#include "behaviour/value_sockets.h"

#include "behaviour/behaviour_container.h"
#include "behaviour/behaviour_repository.h"
#include "behaviour/references/game_object_reference.h"
#include "behaviour/run_limits.h"
#include "behaviour/value_json.h"
#include "platform/core/errors.h"
#include "platform/core/guid.h"
#include "platform/core/scope_exit.h"

namespace quor::behaviour {
namespace {

[[noreturn]] void ThrowWrongValue(std::string_view socket, Type supported, Type given) {
    throw InvalidCastError(fmt::format("Invalid type exception. This {} only supports {} but was given {}",
                                       socket, NameOf(supported), NameOf(given)));
}

[[noreturn]] void ThrowWrongType(std::string_view socket, Type supported, Type requested) {
    throw InvalidCastError(
        fmt::format("Invalid type exception. Requested value of type {} but this {} only supports {}",
                    NameOf(requested), socket, NameOf(supported)));
}

}  // namespace

OutValue::OutValue() : outputID(NewGuid()) {}

Pending OutValue::Compute() {
    // An output without a getter is logged and yields no value. A pull for a plain type then
    // throws NullReferenceError, while one for a text or an object gets an empty result.
    if (!getter) {
        LogError("OutValue {} with type {} was not linked to a Getter Function", outputID, NameOf(valueType));
        return Value();
    }
    // Pulls may overlap at their waits, but only a cycle comes back before the getter has returned.
    if (computing) throw Error("The value of output " + outputID + " depends on itself");
    RunLimits::CountPull();
    const RunLimits::Nested nested;
    // Set only while the getter itself runs, not while its task waits. If A's getter requests B
    // and B's getter requests A, the second request finds the flag set and throws.
    computing = true;
    // Clears the flag when the getter throws as well. Otherwise the next pull would be reported as
    // a cycle.
    const ScopeExit done([this] { computing = false; });
    return getter();
}

void OutValue::ThrowWrongRequest(Type requested) const {
    ThrowWrongType("OutValue", valueType, requested);
}

void OutValue::Members(json::MemberTable& member) {
    member("outputID", outputID);
    member("valueType", valueType);
}

InValue::InValue() : defaultValue(""), inputID(NewGuid()) {}

InValue::InValue(SocketId id, Type type, Value value, bool byReference)
    : valueType(type), defaultValue(std::move(value)), byReference(byReference), inputID(std::move(id)) {
    // An absent default fits any type, and only a value of another type is refused.
    if (defaultValue && defaultValue.GetType() != type)
        ThrowWrongValue("InValue", type, defaultValue.GetType());
}

// Must run before values are pulled through the edge: until then connection is null, and Request
// gives the default even if a target id is set.
void InValue::InitializeConnection(BehaviourRepository& repository) {
    if (targetBehaviourID.IsEmpty()) {
        // An unconnected input keeps its default, and a default that refers to a scene object is
        // preloaded here from the container's root object.
        if (valueType == TypeOf<GameObjectReference>() && defaultValue)
            defaultValue.As<GameObjectReference>()->PreloadGameObject(*repository.Container()->RootObject);
        return;
    }
    IBehaviour* source = repository.GetBehaviourByID(targetBehaviourID);
    if (!source)
        throw Error("Invalid connection. The connected module with the id " + targetBehaviourID +
                    " was not found");
    // A plain pointer to a socket of the source module, so that module has to stay alive and in
    // place for as long as this input is used.
    connection = &source->GetOutputValue(targetOutputID);
    // Checked on connecting, so that a graph wired to a read-only output fails here and not at its
    // first write.
    if (byReference && !connection->byReference) {
        throw InvalidCastError(
            fmt::format("The InReference {} is connected to output {} of module {}, which is not a reference",
                        inputID, targetOutputID, targetBehaviourID));
    }
}

// Stores just the two ids once the types agree. The pointer is still set by InitializeConnection,
// as for an edge read from JSON.
void InValue::AddConnection(IBehaviour& module, std::string_view outputID) {
    const OutValue& output = module.GetOutputValue(outputID);
    if (output.valueType != valueType) {
        throw InvalidCastError(
            fmt::format("Invalid type exception. Can't connect InValue of type {} with out Value of type {}",
                        NameOf(valueType), NameOf(output.valueType)));
    }
    targetBehaviourID = module.UniqueID();
    targetOutputID = output.outputID;
}

// Refuses an absent value first, then one of the wrong type, then a missing or read-only
// connection. The value is moved on only when all three checks have passed, so a refused one is
// still intact for the caller.
void InValue::SetValue(Value&& value) const {
    if (!value) throw NullReferenceError("There is no value to write to " + inputID);
    if (value.GetType() != valueType) ThrowWrongValue("InReference", valueType, value.GetType());
    if (!connection || !connection->byReference)
        throw NullReferenceError("The InReference " + inputID + " is not connected to a variable");
    connection->SetValue(std::move(value));
}

void InValue::ThrowWrongRequest(Type requested) const {
    ThrowWrongType("InValue", valueType, requested);
}

// The edge is kept as its two ids. The pointer is not among the members and has to be found again
// by InitializeConnection.
void InValue::Members(json::MemberTable& member) {
    member("inputID", inputID);
    member("defaultValue", defaultValue);
    member("valueType", valueType);
    member("targetBehaviourID", targetBehaviourID);
    member("targetOutputID", targetOutputID);
}

}  // namespace quor::behaviour
