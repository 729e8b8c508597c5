#pragma once

#include <memory>
#include <optional>

#include "platform/core/geometry.h"
#include "platform/engine/component.h"

namespace quor {

// A shape that rays can hit while it is active and enabled. Nothing is simulated.
class Collider : public Component {
public:
    // For a segment in the object's own space: how far along it, from 0 to 1, it first hits.
    virtual std::optional<float> Intersect(Vector3 from, Vector3 to) const = 0;
    virtual Bounds LocalBounds() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider final : public Collider {
public:
    // A segment that starts inside does not hit.
    std::optional<float> Intersect(Vector3 from, Vector3 to) const override;
    Bounds LocalBounds() const override { return box; }

    // When the collider is added, the box of its object's renderer, else the unit cube.
    Bounds box = Bounds::Around({}, Vector3(1));

private:
    void OnAdded() override;
    std::shared_ptr<Component> Clone() const override { return CopyOf(*this); }

    bool fitted = false;
};

// The triangles of a mesh, from either side. The mesh must not change afterwards.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(std::shared_ptr<Mesh> mesh) : mesh(std::move(mesh)) {}

    // Builds the search tree now rather than at the first ray; whoever makes a mesh on a worker does it
    // there.
    static void Prepare(const Mesh& mesh);
    // The smallest convex shape around a mesh, for a convex collider.
    static std::shared_ptr<Mesh> ConvexHullOf(const Mesh& mesh);

    std::optional<float> Intersect(Vector3 from, Vector3 to) const override;
    Bounds LocalBounds() const override;

private:
    std::shared_ptr<Component> Clone() const override { return CopyOf(*this); }

    std::shared_ptr<Mesh> mesh;
};

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    float distance = 0;
};

// The nearest collider along a ray with a direction of length 1. Hidden objects, and those whose
// pose is flat or not finite, are passed over.
std::optional<RaycastHit> Raycast(Scene& scene, const Ray& ray);

}  // namespace quor
