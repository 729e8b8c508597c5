/*
 * Works out where renderers are and which mesh they draw, and enters them in the scene's set while
 * they are enabled. Rigid renderers transform their mesh's stored box; skinned ones compute each
 * vertex from the bone matrices; lines start from world points.
 */
#include "platform/engine/renderer.h"

#include "platform/engine/copy_map.h"
#include "platform/engine/enabled_set.h"
#include "platform/engine/mesh.h"
#include "platform/engine/scene.h"

namespace quor {
namespace {

// The box starts at the first point, not at the origin, which would otherwise always be inside it.
template <class PointAt>
Bounds BoundsOf(std::size_t count, const PointAt& pointAt) {
    Bounds bounds = count == 0 ? Bounds() : Bounds::Around(pointAt(0), {});
    for (std::size_t i = 1; i < count; ++i) bounds.Encapsulate(pointAt(i));
    return bounds;
}

}  // namespace

Bounds Renderer::WorldBounds() const {
    return LocalBounds().Transformed(transform().LocalToWorld());
}

void Renderer::OnEnable() {
    scene().Shared<EnabledSet<Renderer>>().Add(*this);
}

void Renderer::OnDisable() {
    scene().Shared<EnabledSet<Renderer>>().Remove(*this);
}

// Looked up anew at each call, so a changed filter or mesh shows at once.
const Mesh* MeshRenderer::GetMesh() const {
    const auto* filter = gameObject().GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh.get() : nullptr;
}

Bounds MeshRenderer::LocalBounds() const {
    const Mesh* mesh = GetMesh();
    return mesh ? mesh->GetBounds() : Bounds();
}

std::vector<Matrix4> SkinnedMeshRenderer::BoneMatrices() const {
    std::vector<Matrix4> matrices;
    matrices.reserve(bones.size());
    for (const Bone& bone : bones) {
        // The bind pose applies first, from mesh to bone, then the bone's pose leads to the world.
        // A missing or destroyed bone falls back to the renderer's own pose, so the matrices stay
        // in step with the bone indices.
        matrices.push_back(bone.object ? bone.object->transform().LocalToWorld() * bone.bindPose
                                       : transform().LocalToWorld());
    }
    return matrices;
}

// `fromWorld` picks the space of the box: the identity for the world, the inverse of the object's
// pose for local. With skinning data this visits every vertex at each call and keeps nothing.
Bounds SkinnedMeshRenderer::PosedBounds(const Matrix4& fromWorld) const {
    if (!sharedMesh) return Bounds().Transformed(fromWorld * transform().LocalToWorld());
    const Mesh& mesh = *sharedMesh;
    if (bones.empty() || mesh.boneIndices.empty() || mesh.boneWeights.empty()) {
        return mesh.GetBounds().Transformed(fromWorld * transform().LocalToWorld());
    }
    const std::vector<Matrix4> matrices = BoneMatrices();
    return BoundsOf(mesh.positions.size(), [&](std::size_t vertex) {
        Vector3 world;
        for (int i = 0; i < 4; ++i) {
            const std::size_t bone = mesh.boneIndices[vertex][i];
            // Adds up the weighted positions: x 0 at weight 0.75 and x 4 at 0.25 give 1. Nothing
            // divides by the sum of the weights, so they should add up to 1.
            if (bone < matrices.size())
                world += MultiplyPoint(matrices[bone], mesh.positions[vertex]) * mesh.boneWeights[vertex][i];
        }
        return MultiplyPoint(fromWorld, world);
    });
}

Bounds SkinnedMeshRenderer::LocalBounds() const {
    return PosedBounds(Inverse(transform().LocalToWorld()));
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    return PosedBounds(Matrix4(1));
}

void SkinnedMeshRenderer::Relink(const CopyMap& copies) {
    for (Bone& bone : bones) copies.Relink(bone.object);
}

Bounds LineRenderer::LocalBounds() const {
    // The points are in the world, so they are brought into the object's space, from where
    // WorldBounds transforms the box back.
    return BoundsOf(positions.size(),
                    [&](std::size_t i) { return transform().InverseTransformPoint(positions[i]); });
}

MeshRenderer& AddMesh(GameObject& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    object.AddComponent<MeshFilter>(std::move(mesh));
    auto& renderer = object.AddComponent<MeshRenderer>();
    // Always one slot, even for a null material; callers with several sub-meshes replace the list.
    renderer.sharedMaterials = {std::move(material)};
    return renderer;
}

}  // namespace quor
