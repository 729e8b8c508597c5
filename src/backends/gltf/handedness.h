#pragma once

#include "platform/core/geometry.h"

// glTF is right-handed and a model's front faces +z. Mirroring z makes it left-handed and turns
// the front to a camera that looks along +z.
namespace quor::gltf {

inline Vector3 MirrorVector(Vector3 vector) {
    return {vector.x, vector.y, -vector.z};
}

// As (x, y, z, w).
inline Vector4 MirrorRotation(Vector4 rotation) {
    return {-rotation.x, -rotation.y, rotation.z, rotation.w};
}

inline Matrix4 MirrorMatrix(const Matrix4& matrix) {
    Matrix4 mirror(1);
    mirror[2][2] = -1;
    return mirror * matrix * mirror;
}

}  // namespace quor::gltf
