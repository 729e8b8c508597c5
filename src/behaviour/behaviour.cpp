/*
 * Finds a module's sockets by id for callers that cannot do without them, and clones modules
 * through the type registry. Subclasses supply the search, which may give null; the getters turn
 * that into an error naming the module.
 */
#include "behaviour/behaviour.h"

#include <fmt/core.h>

#include "behaviour/value_sockets.h"
#include "platform/core/errors.h"

namespace quor::behaviour {

InValue& IBehaviour::GetInputValue(std::string_view id) {
    if (InValue* socket = FindInput(id)) return *socket;
    throw Error(fmt::format("Invalid input ID '{}' for module {} with id {}.", id, ClassName(), uniqueID));
}

OutValue& IBehaviour::GetOutputValue(std::string_view id) {
    if (OutValue* socket = FindOutput(id)) return *socket;
    throw Error(fmt::format("Invalid output ID '{}' for module {} with id {}.", id, ClassName(), uniqueID));
}

InValue& IBehaviour::GetInputReference(std::string_view id) {
    // An unknown id has already thrown in GetInputValue, so the error below concerns only a socket
    // that is there but by value.
    if (InValue& socket = GetInputValue(id); socket.byReference) return socket;
    throw Error(fmt::format("Input with id '{}' for module {} with id {} is not a reference.", id,
                            ClassName(), uniqueID));
}

OutValue& IBehaviour::GetOutputReference(std::string_view id) {
    if (OutValue& socket = GetOutputValue(id); socket.byReference) return socket;
    throw Error(fmt::format("Output with id {} for module {} with id {} is not a reference.", id, ClassName(),
                            uniqueID));
}

// The typeid is that of the object's actual class, so that class must be registered.
const std::string& IBehaviour::ClassName() const {
    return json::RequireType(typeid(*this))->name;
}

std::unique_ptr<IBehaviour> IBehaviour::Clone() const {
    std::unique_ptr<IBehaviour> copy(
        static_cast<IBehaviour*>(json::RequireType(typeid(*this))->make().release()));
    // Set here because CopyFrom in BaseBehaviour carries over sockets and options but not the id,
    // and the new module has one of its own by then.
    copy->uniqueID = uniqueID;
    copy->CopyFrom(*this);
    return copy;
}

}  // namespace quor::behaviour
