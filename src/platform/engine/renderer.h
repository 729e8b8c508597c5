#pragma once

#include <memory>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/engine/component.h"

namespace quor {

// Something drawn in the 3D scene. Those that are active and enabled are in the scene's EnabledSet<Renderer>.
class Renderer : public Component {
public:
    // The box around the geometry in the object's own space, and in the world.
    virtual Bounds LocalBounds() const = 0;
    virtual Bounds WorldBounds() const;

    // One slot for each sub-mesh; a slot may be empty.
    std::vector<std::shared_ptr<Material>> sharedMaterials;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Holds the mesh that the MeshRenderer of the same object draws.
class MeshFilter final : public Component {
public:
    explicit MeshFilter(std::shared_ptr<Mesh> mesh = nullptr) : sharedMesh(std::move(mesh)) {}

    std::shared_ptr<Mesh> sharedMesh;

private:
    std::shared_ptr<Component> Clone() const override { return CopyOf(*this); }
};

class MeshRenderer final : public Renderer {
public:
    // Null without a filter or a mesh.
    const Mesh* GetMesh() const;
    Bounds LocalBounds() const override;

private:
    std::shared_ptr<Component> Clone() const override { return CopyOf(*this); }
};

// Draws a mesh where its bones are; the object's own pose plays no part.
class SkinnedMeshRenderer final : public Renderer {
public:
    struct Bone {
        Handle<GameObject> object;
        Matrix4 bindPose;  // from the mesh's space to the bone's
    };

    // For each bone, from the mesh's space to the world.
    std::vector<Matrix4> BoneMatrices() const;
    Bounds LocalBounds() const override;
    Bounds WorldBounds() const override;

    std::shared_ptr<Mesh> sharedMesh;
    std::vector<Bone> bones;

private:
    Bounds PosedBounds(const Matrix4& fromWorld) const;
    std::shared_ptr<Component> Clone() const override { return CopyOf(*this); }
    void Relink(const CopyMap& copies) override;
};

// Draws a band through its points that faces the camera.
class LineRenderer final : public Renderer {
public:
    Bounds LocalBounds() const override;

    std::vector<Vector3> positions;  // in the world
    float width = 0.01f;
    Color color = Color::White();

private:
    std::shared_ptr<Component> Clone() const override { return CopyOf(*this); }
};

// Gives `object` a filter and a renderer that draw `mesh` with one material.
MeshRenderer& AddMesh(GameObject& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

}  // namespace quor
