/*
 * Gathers a mesh's separate attribute lists into one vertex each, and poses them where bones are
 * given. Lists other than the positions may be empty, but one that is not needs an entry for every
 * position.
 */
#include "backends/gl/mesh_vertices.h"

#include "platform/engine/mesh.h"

namespace quor::gl {

std::vector<MeshVertex> VerticesOf(const Mesh& mesh, std::span<const Matrix4> bones) {
    std::vector<MeshVertex> vertices(mesh.positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        MeshVertex& vertex = vertices[i];
        vertex.position = mesh.positions[i];
        if (!mesh.normals.empty()) vertex.normal = mesh.normals[i];
        if (!mesh.uvs.empty()) vertex.uv = mesh.uvs[i];
        if (!mesh.colors.empty()) vertex.color = mesh.colors[i];
        vertex.uv2 = mesh.uvs2.empty() ? vertex.uv : mesh.uvs2[i];
        if (bones.empty()) continue;

        // Blends up to four bones by weight; a slot whose bone is out of range adds nothing, and
        // the remaining weights are not scaled up.
        Matrix4 pose(0);
        for (int slot = 0; slot < 4; ++slot) {
            const std::size_t bone = mesh.boneIndices[i][slot];
            const float weight = mesh.boneWeights[i][slot];
            if (weight != 0 && bone < bones.size()) pose += bones[bone] * weight;
        }
        vertex.position = pose * Vector4(vertex.position, 1);
        // With w = 0 the bones' translation leaves the normal alone; its length may change.
        vertex.normal = pose * Vector4(vertex.normal, 0);
    }
    return vertices;
}

}  // namespace quor::gl
