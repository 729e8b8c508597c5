/*
 * Numbers objects from 1 upwards and throws the error for using an empty or destroyed handle.
 */
#include "platform/engine/object.h"

#include "platform/core/errors.h"

namespace quor {

Object::Object() {
    static std::uint64_t lastId = 0;
    id = ++lastId;
}

void detail::ThrowMissingObject(bool wasDestroyed) {
    if (wasDestroyed) throw NullReferenceError("The scene object has been destroyed but is still in use");
    throw NullReferenceError();
}

}  // namespace quor
