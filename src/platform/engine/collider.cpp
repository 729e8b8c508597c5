/*
 * Finds the nearest collider that a ray hits. Raycast goes through the scene's enabled colliders,
 * discards those whose bounding sphere the ray misses, and hands the rest a segment in their local
 * space. Intersect answers with the fraction of the segment at which it hits, which Raycast turns
 * back into a world distance. Boxes are tested directly, while meshes use a Bullet triangle tree
 * that is built on first need and kept in the mesh.
 */
#include "platform/engine/collider.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>
#include <LinearMath/btConvexHullComputer.h>

#include <utility>

#include "platform/engine/enabled_set.h"
#include "platform/engine/mesh.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scene.h"

namespace quor {
namespace {

btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

// The shape points into `triangles`, so the two must stay together and unmoved. `triangles` is
// declared first and is thus destroyed last.
struct TriangleTree {
    explicit TriangleTree(const Mesh& mesh) {
        for (const auto& indices : mesh.subMeshes) {
            // Leftover indices that make no full triangle are ignored: 8 indices give 2 triangles.
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                const Vector3 a = mesh.positions[indices[i]], b = mesh.positions[indices[i + 1]],
                              c = mesh.positions[indices[i + 2]];
                // One NaN or infinite coordinate makes the sum so too, which lets one test cover
                // all three corners.
                if (IsFinite(a + b + c)) triangles.addTriangle(ToBullet(a), ToBullet(b), ToBullet(c));
            }
        }
        // Without a usable triangle the shape stays null, which Intersect treats as a miss.
        if (triangles.getNumTriangles() > 0)
            shape = std::make_unique<btBvhTriangleMeshShape>(&triangles, false);
    }

    btTriangleMesh triangles;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

// No flags are passed on by Intersect, so triangles are hit from both sides.
struct NearestTriangle final : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;

    btScalar reportHit(const btVector3&, btScalar fraction, int, int) override {
        nearest = fraction;
        // Bullet takes the returned fraction as its new limit and reports only closer hits after
        // it, so the last one stored is the nearest.
        return fraction;
    }

    std::optional<float> nearest;
};

}  // namespace

void Collider::OnEnable() {
    scene().Shared<EnabledSet<Collider>>().Add(*this);
}

void Collider::OnDisable() {
    scene().Shared<EnabledSet<Collider>>().Remove(*this);
}

void BoxCollider::OnAdded() {
    // Fits the box to the renderer the first time only, so later calls leave `box` as it is. The
    // flag is set even when there is no renderer.
    if (std::exchange(fitted, true)) return;
    if (const auto* renderer = gameObject().GetComponent<Renderer>()) box = renderer->LocalBounds();
}

std::optional<float> BoxCollider::Intersect(Vector3 from, Vector3 to) const {
    // A flat box gets a hair of thickness, or rounding would let rays slip through it.
    const Vector3 half = glm::max(box.Extents(), Vector3(1e-4f * glm::length(box.Size())));
    // Goes in as the farthest fraction allowed, here the whole segment, and comes out as the point
    // of entry.
    btScalar fraction = 1;
    btVector3 normal;
    const bool hit = btRayAabb(ToBullet(from), ToBullet(to), ToBullet(box.Center() - half),
                               ToBullet(box.Center() + half), fraction, normal);
    // A fraction of 0 means that the segment starts inside the box, which does not count as a hit.
    return hit && fraction > 0 ? std::optional(fraction) : std::nullopt;
}

void MeshCollider::Prepare(const Mesh& mesh) {
    // Built once per mesh and then shared by the colliders that use it. Intersect casts this
    // pointer back to TriangleTree, so nothing of another type may be stored there.
    if (!mesh.collisionShape) mesh.collisionShape = std::make_shared<TriangleTree>(mesh);
}

std::shared_ptr<Mesh> MeshCollider::ConvexHullOf(const Mesh& mesh) {
    auto hull = std::make_shared<Mesh>(mesh.name);
    if (mesh.positions.empty()) return hull;
    btConvexHullComputer computer;
    // Bullet reads three floats per stride, which relies on x, y and z lying side by side in
    // Vector3. The zeros ask for no shrinking.
    computer.compute(&mesh.positions[0].x, sizeof(Vector3), static_cast<int>(mesh.positions.size()), 0, 0);
    for (int i = 0; i < computer.vertices.size(); ++i)
        hull->positions.emplace_back(computer.vertices[i].x(), computer.vertices[i].y(),
                                     computer.vertices[i].z());
    auto& indices = hull->subMeshes.emplace_back();
    for (int face = 0; face < computer.faces.size(); ++face) {
        const auto* first = &computer.edges[computer.faces[face]];
        // Cuts a face into a fan around its first corner. With corners 0, 1, 2, 3 it gives (0, 1,
        // 2) and (0, 2, 3), and stops at the edge that leads back to 0.
        for (const auto* edge = first->getNextEdgeOfFace(); edge->getNextEdgeOfFace() != first;
             edge = edge->getNextEdgeOfFace()) {
            for (const int corner :
                 {first->getSourceVertex(), edge->getSourceVertex(), edge->getTargetVertex()})
                indices.push_back(static_cast<std::uint32_t>(corner));
        }
    }
    return hull;
}

Bounds MeshCollider::LocalBounds() const {
    return mesh ? mesh->GetBounds() : Bounds();
}

std::optional<float> MeshCollider::Intersect(Vector3 from, Vector3 to) const {
    if (!mesh) return std::nullopt;
    Prepare(*mesh);
    const auto& shape = static_cast<TriangleTree*>(mesh->collisionShape.get())->shape;
    NearestTriangle hit(ToBullet(from), ToBullet(to));
    if (shape) shape->performRaycast(&hit, ToBullet(from), ToBullet(to));
    return hit.nearest;
}

// The ray's direction must have length 1, because its dot product serves as a distance. Of two
// hits equally far away, the first one found stays.
std::optional<RaycastHit> Raycast(Scene& scene, const Ray& ray) {
    std::optional<RaycastHit> nearest;
    for (Collider* collider : scene.Shared<EnabledSet<Collider>>().All()) {
        // The sphere around the shape rules most out, and tells how long a segment is needed.
        const Matrix4& toWorld = collider->transform().LocalToWorld();
        const Bounds bounds = collider->LocalBounds().Transformed(toWorld);
        const float radius = glm::length(bounds.Extents()) * 1.01f;
        const float along = glm::dot(bounds.Center() - ray.origin, ray.direction);
        // With the centre 10 along the ray and a radius of 2, the segment runs from 8 to 12. It
        // never starts behind the origin.
        const float start = glm::max(along - radius, 0.0f), end = along + radius;
        // Drops spheres behind the origin and those of no size. Because the condition is negated,
        // NaN bounds fail it and are skipped too.
        if (!(end > start && glm::distance(ray.GetPoint(along), bounds.Center()) <= radius)) continue;
        // A sphere that begins beyond the best hit cannot hold a nearer one, which saves the
        // costlier test.
        if ((nearest && start > nearest->distance) || collider->gameObject().IsHiddenInHierarchy()) continue;

        const Matrix4 toLocal = Inverse(toWorld);
        const Vector3 from = MultiplyPoint(toLocal, ray.GetPoint(start)),
                      to = MultiplyPoint(toLocal, ray.GetPoint(end));
        // A scale of 0 has no inverse; the points are then not finite and the collider is passed
        // over.
        const auto fraction = IsFinite(from) && IsFinite(to) ? collider->Intersect(from, to) : std::nullopt;
        if (!fraction) continue;
        // The transform keeps proportions along a line, so the local fraction holds in the world
        // whatever the scale: 0.25 between 8 and 12 is 9.
        const float distance = glm::mix(start, end, *fraction);
        if (!nearest || distance < nearest->distance) nearest = {collider, ray.GetPoint(distance), distance};
    }
    return nearest;
}

}  // namespace quor
