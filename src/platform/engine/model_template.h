#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/engine/animation.h"
#include "platform/engine/forward.h"

namespace quor {

// A loaded model as plain data, outside any scene. A worker may build it; from its first copy on
// it belongs to the main thread, because all copies share its meshes and materials.
struct ModelTemplate {
    struct Bone {
        std::optional<std::size_t> node;  // none when it lies outside the model
        Matrix4 bindPose;
    };
    struct Node {
        std::string name;
        std::size_t parent = 0;  // an earlier node
        Vector3 position;
        Quaternion rotation;
        Vector3 scale{1};
        std::shared_ptr<Mesh> mesh;
        std::vector<std::shared_ptr<Material>> materials;
        std::shared_ptr<const std::vector<Bone>> bones;  // set for a skinned mesh
    };

    // A copy at the top of the scene. Every mesh gets a collider, so that touches can hit it; the
    // clips are on the root's Animation.
    GameObject& Instantiate(Scene& scene) const;

    std::vector<Node> nodes;                 // the root first
    std::vector<AnimationState> animations;  // their tracks name nodes by their place in `nodes`
    bool playAutomatically = false;
};

}  // namespace quor
