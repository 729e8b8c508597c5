/*
 * Builds a sphere from a grid of vertices, turning kForward by the angles of each grid point to
 * get its normal and halving that for its position.
 */
#pragma once

#include <memory>

#include "platform/engine/mesh.h"

namespace quor::test {

// One unit across, of 4 x rings x rings triangles.
inline std::shared_ptr<Mesh> Sphere(std::uint32_t rings) {
    auto sphere = std::make_shared<Mesh>("Sphere");
    auto& indices = sphere->subMeshes.emplace_back();
    // The last column lies on the first but has uv.x = 1, so that a texture can close at the seam.
    // With 2 rings, a row has 5 vertices, and 3 rows make 8 quads or 16 triangles.
    const std::uint32_t row = 2 * rings + 1;
    for (std::uint32_t vertex = 0; vertex < (rings + 1) * row; ++vertex) {
        const Vector2 uv(float(vertex % row) / float(row - 1), float(vertex / row) / float(rings));
        const Vector3 normal = FromEuler({90 - 180 * uv.y, -360 * uv.x, 0}) * kForward;
        sphere->positions.push_back(normal * 0.5f);
        sphere->normals.push_back(normal);
        sphere->uvs.push_back(uv);
        // The last column and the last row have no neighbour to span a quad with.
        if (uv.x == 1 || uv.y == 1) continue;
        for (const std::uint32_t corner : {0u, row, row + 1, 0u, row + 1, 1u})
            indices.push_back(vertex + corner);
    }
    return sphere;
}

}  // namespace quor::test
