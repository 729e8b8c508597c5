/*
 * Builds scene objects from a model's node list in two passes: first every object with its pose,
 * then the meshes, because a bone may name a node that comes later in the list. The copies share
 * meshes and materials with the template. The animation comes last, as it takes over the list of
 * objects.
 */
#include "platform/engine/model_template.h"

#include "platform/engine/collider.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scene.h"

namespace quor {
namespace {

using Objects = std::vector<Handle<GameObject>>;

void AddRigidMesh(GameObject& object, const ModelTemplate::Node& node) {
    // The null material is only a placeholder slot; the node's own list replaces it at once.
    AddMesh(object, node.mesh, nullptr).sharedMaterials = node.materials;
    object.AddComponent<MeshCollider>(node.mesh);
}

void AddSkinnedMesh(GameObject& object, const ModelTemplate::Node& node, const Objects& objects) {
    auto& renderer = object.AddComponent<SkinnedMeshRenderer>();
    renderer.sharedMesh = node.mesh;
    renderer.sharedMaterials = node.materials;
    // A bone without a node still gets an entry, since vertices name bones by their place in this
    // list.
    for (const ModelTemplate::Bone& bone : *node.bones)
        renderer.bones.push_back({bone.node ? objects.at(*bone.node) : nullptr, bone.bindPose});
    // The triangles move with the bones, so the box of the first pose stands in for them.
    object.AddComponent<BoxCollider>();
}

}  // namespace

GameObject& ModelTemplate::Instantiate(Scene& scene) const {
    return scene.Assemble([&]() -> GameObject& {
        Objects objects;
        objects.reserve(nodes.size());
        for (const Node& node : nodes) {
            // Only the first node finds the list empty and becomes the root, whatever its `parent`
            // says. For the others `at` throws unless the parent came earlier.
            GameObject& object =
                scene.CreateObject(node.name, objects.empty() ? nullptr : objects.at(node.parent).Get());
            object.transform().SetLocalPosition(node.position);
            object.transform().SetLocalRotation(node.rotation);
            object.transform().SetLocalScale(node.scale);
            objects.emplace_back(object);
        }
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (!nodes[i].mesh) continue;
            nodes[i].bones ? AddSkinnedMesh(*objects[i], nodes[i], objects)
                           : AddRigidMesh(*objects[i], nodes[i]);
        }
        GameObject& root = *objects.at(0);
        if (!animations.empty()) {
            auto& animation = root.AddComponent<Animation>();
            // Keeps the order of `nodes`, which the tracks' indices rely on. `root` refers to the
            // object, not to the list, so it outlasts the move.
            animation.targets = std::move(objects);
            animation.states = animations;
            animation.playAutomatically = playAutomatically;
        }
        return root;
    });
}

}  // namespace quor
