#pragma once

#include <cmath>
#include <concepts>

#include "platform/core/vectors.h"

// Arithmetic on numbers and vectors alike, in single precision with every step rounded.
namespace quor::behaviour {

template <class T, class Function>
T ByComponent(T a, T b, const Function& function) {
    if constexpr (std::same_as<T, float>) {
        return function(a, b);
    } else {
        for (int i = 0; i < T::length(); ++i) a[i] = function(a[i], b[i]);
        return a;
    }
}

// Summed in the order x, y, z, w, which GLM does not promise.
template <class Vector>
float SquaredLength(Vector vector) {
    float sum = 0;
    for (int i = 0; i < Vector::length(); ++i) sum += vector[i] * vector[i];
    return sum;
}

template <class Vector>
float Length(Vector vector) {
    return std::sqrt(SquaredLength(vector));
}

// The id of a socket that is named after its kind.
template <class T>
constexpr const char* kSocketOfKind = std::same_as<T, float>     ? "number"
                                      : std::same_as<T, Vector2> ? "vector2"
                                      : std::same_as<T, Vector3> ? "vector3"
                                                                 : "vector4";

}  // namespace quor::behaviour
