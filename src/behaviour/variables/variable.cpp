/*
 * Keeps a value at one fixed type while graphs read and write it through linked sockets. The
 * sockets' setter goes through SetValue, which checks the type. Initialisation links the module's
 * own output first and then lets the kind's resolver adjust the value.
 */
#include "behaviour/variables/variable.h"

#include "behaviour/behaviour_repository.h"
#include "behaviour/value_json.h"
#include "platform/core/log.h"

namespace quor::behaviour {

Variable::Variable(Type type, std::string_view outputID, Resolver resolve)
    : out(this, {outputID, type, true}), resolve(resolve), value(Value::ZeroOf(type)) {
    // Runs after `out` has been declared, so that its default socket does not stay beside the
    // output supplied later.
    uniqueID.Clear();
    input.reset();
    output.reset();
}

void Variable::SetValue(Value&& newValue) {
    const Type type = out.definition.type;
    if (!newValue) {
        value = Value::ZeroOf(type);
    } else if (newValue.GetType() == type) {
        value = std::move(newValue);
    } else {
        throw InvalidCastError(fmt::format("Invalid Type! Cant set a value with type {} to {}",
                                           newValue.GetType()->name, ClassName()));
    }
}

void Variable::Serve(OutValue& socket) {
    socket.LinkValue(value);
    socket.LinkSetter([this](Value&& newValue) { SetValue(std::move(newValue)); });
}

void Variable::Options(json::MemberTable& member) {
    UntaggedValue untagged{out.definition.type, value};
    member("value", untagged);
}

void Variable::CustomInitialization(BehaviourRepository& repository) {
    Serve(GetOutputReference(out.definition.id));
    // A resolver that fails is logged, and the variable stays usable with the value it has.
    if (resolve) LogErrorsOf([&] { resolve(*this, *repository.Container()); });
}

void Variable::CopyFrom(const IBehaviour& module) {
    const auto& original = static_cast<const Variable&>(module);
    CopySockets(original);
    // The type and the resolver are not copied, so `original` must be of the same kind.
    value = original.value.FreshCopy();
}

}  // namespace quor::behaviour
