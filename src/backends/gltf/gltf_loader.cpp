/*
 * Builds a model from one named scene or top-level node of a bundle. ModelReader first lays out
 * the hierarchy and records in `places` where each node went, then adds meshes, materials and
 * skins, and finally the animations. The order matters, because joints and animation channels may
 * name any node and are resolved through `places`. Meshes and skins are read once and shared
 * between the nodes that use them.
 */
#include "backends/gltf/gltf_loader.h"

#include <glm/gtc/type_ptr.hpp>
#include <map>

#include "backends/gltf/animation_reader.h"
#include "backends/gltf/document.h"
#include "backends/gltf/handedness.h"
#include "backends/gltf/material_reader.h"
#include "backends/gltf/mesh_reader.h"
#include "platform/engine/collider.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mesh.h"

namespace quor {
namespace gltf {
namespace {

using Node = ModelTemplate::Node;
using Bones = std::vector<ModelTemplate::Bone>;

constexpr std::size_t kMostNodes = 65536;
constexpr std::size_t kMostBones = 65536;
// Leaves room for the objects that a model is hung under.
constexpr int kDeepestNode = GameObject::kMaxDepth / 2;

// Splits a matrix into position, rotation and scale; shear is lost. A negative determinant means a
// reflection, which a rotation cannot express, so the x scale takes the sign. Axes scaled by 2, -3
// and 4 give the scale (-2, 3, 4) and a half turn about z, which together make the same matrix.
void SetPose(Node& node, const Matrix4& matrix) {
    glm::mat3 axes(matrix);
    node.position = matrix[3];
    node.scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
    if (glm::determinant(axes) < 0) node.scale.x = -node.scale.x;
    // A flattened axis has no direction to divide out, so the rotation keeps its default.
    if (node.scale.x * node.scale.y * node.scale.z == 0) return;
    for (int i = 0; i < 3; ++i) axes[i] /= node.scale[i];
    node.rotation = glm::quat_cast(axes);
}

// The matrix goes first, and any separate part that is present overrides its share. Lists of
// another length count as absent.
void SetPose(Node& node, const tinygltf::Node& source) {
    if (source.matrix.size() == 16) SetPose(node, MirrorMatrix(glm::make_mat4(source.matrix.data())));
    if (source.translation.size() == 3)
        node.position = MirrorVector(glm::make_vec3(source.translation.data()));
    if (source.scale.size() == 3) node.scale = glm::make_vec3(source.scale.data());
    if (source.rotation.size() == 4) {
        // glTF stores x, y, z, w, while the Quaternion constructor takes w first.
        const Vector4 turn = MirrorRotation(glm::make_vec4(source.rotation.data()));
        node.rotation = glm::normalize(Quaternion(turn.w, turn.x, turn.y, turn.z));
    }
    // The source holds doubles, so a value such as 1e300 can pass the parser and still not fit a
    // float.
    if (!IsFinite(Compose(node.position, node.rotation, node.scale)))
        Reject("the pose of node \"{:.100}\" is not finite", node.name);
}

class ModelReader {
public:
    ModelReader(Document& document, const ImageCodec& codec)
        : document(document), materials(document, codec) {}

    // Moves the model out, so a reader serves for one call, which the && makes visible to callers.
    ModelTemplate Read(std::string_view name) && {
        AddHierarchy(name);
        for (const auto& [index, place] : places) {
            const tinygltf::Node& source = At(document->nodes, index, "node");
            if (source.mesh != -1) SetMesh(model.nodes[place], source);
        }
        ReadAnimations(document, places, model);
        return std::move(model);
    }

private:
    // Scenes take precedence over nodes of the same name. A scene gets a root of its own at place
    // 0 with its nodes below; a node becomes the root itself, and its parent is then its own
    // place, 0.
    void AddHierarchy(std::string_view name) {
        for (const tinygltf::Scene& scene : document->scenes) {
            if (scene.name != name) continue;
            model.nodes.push_back({.name = name.empty() ? "Model" : scene.name});
            for (const int index : scene.nodes) AddNode(index, 0, 1);
            return;
        }
        std::vector<bool> isChild(document->nodes.size());
        for (const tinygltf::Node& node : document->nodes) {
            for (const int child : node.children) {
                // Checks the index before it is used on `isChild`.
                At(document->nodes, child, "node");
                isChild[std::size_t(child)] = true;
            }
        }
        for (std::size_t index = 0; index < isChild.size(); ++index) {
            if (!isChild[index] && document->nodes[index].name == name) return AddNode(int(index), 0, 0);
        }
        Reject("it has no scene or top-level node named \"{:.100}\"", name);
    }

    void AddNode(int index, std::size_t parent, int depth) {
        const tinygltf::Node& source = At(document->nodes, index, "node");
        const std::size_t place = model.nodes.size();
        // A node may enter the model once, so a second visit means a cycle or a shared child. This
        // and the depth limit are what end the recursion.
        if (!places.emplace(index, place).second) Reject("node {} lies on a cycle or has two parents", index);
        if (depth > kDeepestNode) Reject("its nodes are nested deeper than {} levels", kDeepestNode);
        if (place == kMostNodes) Reject("it has more than {} nodes", kMostNodes);
        // Parents are added before their children, so a parent's place is always lower than that
        // of its child.
        model.nodes.push_back({.name = NameOr(source.name, "Node", index), .parent = parent});
        // Done before the children are added, since they may move the storage of `nodes`.
        SetPose(model.nodes.back(), source);
        for (const int child : source.children) AddNode(child, place, depth + 1);
    }

    void SetMesh(Node& node, const tinygltf::Node& source) {
        const auto [entry, isNew] = meshes.try_emplace(source.mesh);
        if (isNew) entry->second = ReadMesh(document, source.mesh);
        const MeshParts& parts = entry->second;
        if (!parts.mesh) return;
        node.mesh = parts.mesh;
        // `sizeof` does not evaluate its operand, so front() is not called on the list, which is
        // still empty.
        document.Spend(parts.materials.size(), 2 * sizeof(node.materials.front()));
        for (const int material : parts.materials) node.materials.push_back(materials.Get(material));
        // Only a mesh that stays rigid gets its collider prepared here. A skin on a mesh that uses
        // no joints is ignored.
        if (source.skin == -1 || parts.bonesNeeded == 0) return MeshCollider::Prepare(*node.mesh);

        auto& bones = skins[source.skin];
        if (!bones) bones = std::make_shared<Bones>(ReadSkin(source.skin));
        // `bonesNeeded` is one more than the highest joint that the vertices name: joint 24 needs
        // 25 bones.
        if (parts.bonesNeeded > bones->size())
            Reject("joint {} is out of range, there are {}", parts.bonesNeeded - 1, bones->size());
        // Each skinned node has bones of its own and poses all of its vertices.
        document.Spend(bones->size(), 2 * sizeof(bones->front()));
        document.Spend(node.mesh->positions.size(), sizeof(Matrix4));
        node.bones = bones;
    }

    Bones ReadSkin(int index) {
        const tinygltf::Skin& skin = At(document->skins, index, "skin");
        if (skin.joints.size() > kMostBones) Reject("skin {} has more than {} joints", index, kMostBones);
        Bones bones;
        for (const int joint : skin.joints) {
            At(document->nodes, joint, "joint node");
            const auto place = places.find(joint);
            // A joint outside the chosen hierarchy still takes its slot, because vertices refer to
            // bones by their position in this list.
            bones.push_back({place == places.end() ? std::nullopt : std::optional(place->second)});
        }
        if (skin.inverseBindMatrices == -1) return bones;
        const std::vector<float> numbers = document.Floats(skin.inverseBindMatrices, 16);
        // More matrices than joints are tolerated, and the surplus is not used.
        if (numbers.size() < bones.size() * 16) Reject("skin {} has fewer bind poses than joints", index);
        for (std::size_t i = 0; i < bones.size(); ++i)
            bones[i].bindPose = MirrorMatrix(glm::make_mat4(&numbers[i * 16]));
        return bones;
    }

    Document& document;
    MaterialReader materials;
    ModelTemplate model;
    NodePlaces places;
    std::map<int, MeshParts> meshes;
    std::map<int, std::shared_ptr<const Bones>> skins;
};

}  // namespace
}  // namespace gltf

ModelTemplate GltfLoader::Load(std::string_view bundle, std::string_view name) const {
    // The document has to live until Read returns, as the reader keeps only a reference to it.
    gltf::Document document(bundle);
    return gltf::ModelReader(document, *codec).Read(name);
}

}  // namespace quor
