/*
 * Builds the quad and the cube from one helper that appends squares, and keeps a mesh's bounds
 * until its version changes.
 */
#include "platform/engine/mesh.h"

namespace quor {
namespace {

void AddSquare(Mesh& mesh, Vector3 center, Vector3 normal) {
    const Quaternion facing = LookRotation(-normal);
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (const Vector2& uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        // Maps 0..1 to -1..1, turns it and halves it. Rounding removes the rotation's small
        // errors, which works only for normals along an axis.
        mesh.positions.push_back(center + glm::round(facing * Vector3(uv * 2.0f - 1.0f, 0)) * 0.5f);
        mesh.normals.push_back(normal);
        mesh.uvs.push_back(uv);
    }
    mesh.subMeshes.resize(1);
    // Indices count from this square's first vertex: the second square gets 4, 5, 6 and 4, 6, 7.
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.subMeshes[0].push_back(first + corner);
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Quad() {
    auto quad = std::make_shared<Mesh>("Quad");
    AddSquare(*quad, {}, -kForward);
    return quad;
}

std::shared_ptr<Mesh> Mesh::Cube() {
    auto cube = std::make_shared<Mesh>("Cube");
    for (const Vector3& normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward})
        AddSquare(*cube, normal * 0.5f, normal);
    return cube;
}

const Bounds& Mesh::GetBounds() const {
    // The stored version starts at 0 and the mesh's at 1, so the first call always computes. Later
    // edits show only after MarkChanged.
    if (std::exchange(boundsVersion, Version()) != Version()) {
        bounds = positions.empty() ? Bounds() : Bounds{positions.front(), positions.front()};
        for (const Vector3& position : positions) bounds.Encapsulate(position);
    }
    return bounds;
}

}  // namespace quor
