/*
 * Converts between Euler angles, quaternions and matrices, and grows and transforms boxes, with
 * glm doing the basic arithmetic. Matrices are indexed by column first, so m[2] is the direction
 * in which a rotation points the z axis; ToEuler and Transformed read axes that way.
 */
#include "platform/core/geometry.h"

#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/quaternion.hpp>

namespace quor {
namespace {

// From -0.0057 to 359.9943 degrees, as content has always been given them: a turn a hair's breadth
// below zero stays there and does not read as 360.
float WrappedDegrees(double radians) {
    double degrees = glm::degrees(radians);
    if (std::abs(degrees) < 1e-4) return 0;  // rounding noise
    // atan2 gives -180 to 180, so one added turn is enough: -90 becomes 270, while -0.005 stays.
    if (degrees < -0.0057) degrees += 360;
    if (degrees > 359.9943) degrees -= 360;
    return static_cast<float>(degrees);
}

}  // namespace

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 radians = glm::radians(degrees);
    // The rightmost factor turns first.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
           glm::angleAxis(radians.z, kForward);
}

// FromEuler's product has the third column (sin y cos x, -sin x, cos y cos x), and its second row
// holds cos x times sin z and cos z. As cosX is never negative, x comes out within 90 degrees of
// level: (100, 0, 0) reads back as about (80, 180, 180).
Vector3 ToEuler(Quaternion rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double cosX = std::hypot(m[2][0], m[2][2]);
    const float x = WrappedDegrees(std::atan2(-m[2][1], cosX));
    // Looking straight up or down, y and z turn about the same axis: y takes it all.
    if (cosX < 1e-5) return {x, WrappedDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {x, WrappedDegrees(std::atan2(m[2][0], m[2][2])), WrappedDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    // A zero axis has no direction, and normalizing it would give NaN.
    if (glm::dot(axis, axis) == 0) return {};
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    // Written as a negation so that a NaN in `forward` is caught too.
    if (!(glm::dot(forward, forward) > 1e-20f)) return {};
    const Vector3 z = glm::normalize(forward);
    Vector3 x = glm::cross(up, z);
    // When `up` is parallel to z the cross product vanishes, and another x is needed: kRight
    // without its part along z, or, if z itself lies near kRight, one taken from kUp. Looking
    // straight up, z = (0, 1, 0) gives x = (1, 0, 0) and y = (0, 0, -1).
    if (glm::dot(x, x) < 1e-12f) x = std::abs(z.x) < 0.9f ? kRight - z * z.x : glm::cross(kUp, z);
    x = glm::normalize(x);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quaternion Inverse(Quaternion rotation) {
    return glm::inverse(rotation);
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return glm::slerp(from, to, glm::clamp(t, 0.0f, 1.0f));
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    return {Vector4(turn[0] * scale.x, 0), Vector4(turn[1] * scale.y, 0), Vector4(turn[2] * scale.z, 0),
            Vector4(position, 1)};
}

Matrix4 Inverse(const Matrix4& matrix) {
    return glm::inverse(matrix);
}

Vector3 MultiplyPoint(const Matrix4& matrix, Vector3 point) {
    // With w = 1 the translation applies. The resulting w is dropped without a division, so
    // projection matrices do not fit here.
    return matrix * Vector4(point, 1);
}

Vector3 MultiplyVector(const Matrix4& matrix, Vector3 vector) {
    // With w = 0 the translation has no effect.
    return matrix * Vector4(vector, 0);
}

bool IsFinite(Vector3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

bool IsFinite(const Matrix4& matrix) {
    for (int column = 0; column < 4; ++column) {
        if (!IsFinite(Vector3(matrix[column])) || !std::isfinite(matrix[column].w)) return false;
    }
    return true;
}

// The box grows from its present corners, so one that starts as the default always keeps the
// origin inside.
void Bounds::Encapsulate(Vector3 point) {
    if (!IsFinite(point)) return;
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.min);
    Encapsulate(other.max);
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    const Vector3 size = Size();
    // Adds up how far the three transformed edges extend along each axis, which gives the full
    // size without visiting eight corners. A unit box turned 45 degrees about y gets about 1.414
    // by 1 by 1.414.
    const Vector3 reach = glm::abs(Vector3(matrix[0]) * size.x) + glm::abs(Vector3(matrix[1]) * size.y) +
                          glm::abs(Vector3(matrix[2]) * size.z);
    return Around(MultiplyPoint(matrix, Center()), reach);
}

}  // namespace quor
