#pragma once

#include <span>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/engine/forward.h"

namespace quor::gl {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Vector4 color{1};
    Vector2 uv2;  // the first set where the mesh has no second
};

// With bones, the vertices are posed in the world. That is done here and not in a shader, so that a
// skeleton may have any number of bones.
std::vector<MeshVertex> VerticesOf(const Mesh& mesh, std::span<const Matrix4> bones = {});

}  // namespace quor::gl
