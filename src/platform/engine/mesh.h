#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/engine/gpu_asset.h"

namespace quor {

// Triangles whose front faces wind clockwise. Whoever fills a mesh sees to it that every index
// names a vertex and that each other vertex list is empty or as long as `positions`.
class Mesh final : public GpuAsset {
public:
    explicit Mesh(std::string name = {}) : GpuAsset(std::move(name)) {}

    // One unit across, around the origin; the quad lies in the x-y plane and faces -z.
    static std::shared_ptr<Mesh> Quad();
    static std::shared_ptr<Mesh> Cube();

    const Bounds& GetBounds() const;

    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Vector2> uvs2;    // a second set, for the maps of a material that choose it
    std::vector<Vector4> colors;  // linear
    // For each material slot, three indices a triangle.
    std::vector<std::vector<std::uint32_t>> subMeshes;

    // Skinning: four bones a vertex, by their place in the renderer's list.
    std::vector<std::array<std::uint16_t, 4>> boneIndices;
    std::vector<Vector4> boneWeights;

    // The ray caster's search tree, built at first use and shared by all colliders of this mesh.
    mutable std::shared_ptr<void> collisionShape;

private:
    mutable Bounds bounds;
    mutable std::uint32_t boundsVersion = 0;
};

}  // namespace quor
