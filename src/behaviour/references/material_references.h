#pragma once

#include <memory>
#include <string>
#include <utility>

#include "behaviour/forward.h"
#include "platform/engine/forward.h"
#include "util/json/forward.h"

namespace quor::behaviour {

// A material of the shown content, by name.
class MaterialReference {
public:
    MaterialReference() = default;
    explicit MaterialReference(std::string name) : material(std::move(name)) {}
    explicit MaterialReference(std::shared_ptr<Material> resolved);

    const std::string& Name() const { return material; }
    // Looks anew among the active renderers of the container's pack. When none has such a material,
    // that is logged and a new white one stands in.
    void InitMaterial(const BehaviourContainer& container);
    // Null until it is resolved.
    const std::shared_ptr<Material>& GetMaterial() const { return mat; }

    void Members(json::MemberTable& member);

private:
    std::string material;
    std::shared_ptr<Material> mat;
};

// A texture of the shown content, by name, or the picture of an image pack.
class TextureReference {
public:
    TextureReference() = default;
    explicit TextureReference(std::string name) : texture(std::move(name)) {}
    explicit TextureReference(std::shared_ptr<Texture> resolved, bool isFromImageAssetPack = false);

    const std::string& Name() const { return texture; }
    // Such a texture cannot be found by its name, so it must not be resolved again.
    bool IsFromImageAssetPack() const { return fromImageAssetPack; }
    // Looks anew among the main textures of the container's pack, then among those that graphs have
    // replaced. When there is none, a checkerboard stands in.
    void InitTexture(const BehaviourContainer& container);
    // Null until it is resolved.
    const std::shared_ptr<Texture>& GetTexture() const { return tex; }

    void Members(json::MemberTable& member);

private:
    std::string texture;
    std::shared_ptr<Texture> tex;
    bool fromImageAssetPack = false;
};

}  // namespace quor::behaviour
