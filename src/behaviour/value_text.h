#pragma once

#include <string>

#include "behaviour/value.h"
#include "platform/core/culture.h"
#include "platform/engine/game_object.h"

// How modules write values, for the user and for the logs.
namespace quor::behaviour {

// "(1.0, 2.5)"
template <class Vector>
std::string VectorText(Vector vector) {
    std::string text = "(";
    for (int i = 0; i < Vector::length(); ++i)
        text += (i ? ", " : "") + Culture::Invariant().Fixed(vector[i], 1);
    return text + ")";
}

// For the object itself or its component of that type.
inline std::string ObjectText(const GameObject* object, Type type) {
    return object ? object->name + " (" + type->name + ")" : "null";
}

}  // namespace quor::behaviour
