#pragma once

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/vectors.h"

namespace quor {

// Both start as the identity.
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};

// Angles are in degrees. Euler angles turn about z, then x, then y, all about fixed axes.
Quaternion FromEuler(Vector3 degrees);
// Each angle lies from -0.0057 to 359.9943.
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
// Points the z axis along `forward`, the y axis as near to `up` as can be; the identity for a zero `forward`.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
Quaternion Inverse(Quaternion rotation);
Quaternion Slerp(Quaternion from, Quaternion to, float t);

// Scales, then turns, then moves.
Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);
Matrix4 Inverse(const Matrix4& matrix);
Vector3 MultiplyPoint(const Matrix4& matrix, Vector3 point);
Vector3 MultiplyVector(const Matrix4& matrix, Vector3 vector);

bool IsFinite(Vector3 vector);
bool IsFinite(const Matrix4& matrix);

struct Ray {
    Vector3 origin;
    Vector3 direction = kForward;

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A rectangle by its bottom-left corner and its size.
struct Rect {
    Vector2 position;
    Vector2 size;

    Vector2 Max() const { return position + size; }
    Vector2 Center() const { return position + size * 0.5f; }
    bool Contains(Vector2 point) const {
        return point.x >= position.x && point.y >= position.y && point.x < Max().x && point.y < Max().y;
    }
    bool operator==(const Rect&) const = default;
};

// An axis-aligned box; by default the empty box at the origin.
struct Bounds {
    Vector3 min;
    Vector3 max;

    static Bounds Around(Vector3 center, Vector3 size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }

    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
    Vector3 Extents() const { return Size() * 0.5f; }

    // Points that are not finite are passed over.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    // The box around this one after `matrix` was applied to it.
    Bounds Transformed(const Matrix4& matrix) const;
    bool operator==(const Bounds&) const = default;
};

}  // namespace quor
