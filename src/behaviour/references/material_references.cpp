#include "behaviour/references/material_references.h"

#include "behaviour/behaviour_container.h"
#include "behaviour/texture_handler.h"
#include "platform/core/errors.h"
#include "platform/core/log.h"
#include "platform/engine/game_object.h"
#include "platform/engine/material.h"
#include "platform/engine/renderer.h"
#include "platform/engine/texture.h"
#include "util/json/convert.h"

namespace quor::behaviour {
namespace {

// The first match wins, by renderer and then by material slot, so of two materials with one name
// the later is never reached. Empty slots are skipped, and a null root gives null. The result is
// the renderer's own material and no copy: a change to it shows wherever it is used.
template <class Test>
std::shared_ptr<Material> FirstMaterial(const GameObject* root, const Test& test) {
    if (!root) return nullptr;
    for (const Renderer* renderer : root->GetComponentsInChildren<Renderer>()) {
        for (const auto& material : renderer->sharedMaterials) {
            if (material && test(*material)) return material;
        }
    }
    return nullptr;
}

std::shared_ptr<Texture> FindTexture(const GameObject* root, const std::string& name) {
    const auto named = [&](const std::shared_ptr<Texture>& texture) {
        return texture && texture->name == name;
    };
    if (const auto user = FirstMaterial(root, [&](const Material& one) { return named(one.MainTexture()); }))
        return user->MainTexture();
    // A texture that a graph has replaced may no longer be on any material, but the handler still
    // lists it.
    if (const TextureHandler* handler = root ? root->GetComponentInChildren<TextureHandler>() : nullptr) {
        for (const auto& replaced : handler->exchangedTextures) {
            if (named(replaced)) return replaced;
        }
    }
    return nullptr;
}

std::shared_ptr<Texture> MakeMissingTexture() {
    auto checker = std::make_shared<Texture>(2, 2, Color::White());
    checker->name = "MissingTexture";
    checker->mipmaps = false;
    // Black at (0, 0) and (1, 1) leaves (1, 0) and (0, 1) white.
    checker->SetPixel(0, 0, Color::Black());
    checker->SetPixel(1, 1, Color::Black());
    return checker;
}

}  // namespace

// The name must be read before the pointer is moved from. This holds because `material` is
// declared before `mat`, and members are initialized in the order of their declaration.
MaterialReference::MaterialReference(std::shared_ptr<Material> resolved)
    : material(Require(resolved).name), mat(std::move(resolved)) {}

void MaterialReference::InitMaterial(const BehaviourContainer& container) {
    mat =
        FirstMaterial(container.RootObject.Get(), [&](const Material& one) { return one.name == material; });
    if (mat) return;
    LogError("Material missing with name [{}]", material);
    mat = std::make_shared<Material>(Shader::Lit());
    mat->SetColor("_BaseColor", Color::White());
}

void MaterialReference::Members(json::MemberTable& member) {
    member("material", material);
}

TextureReference::TextureReference(std::shared_ptr<Texture> resolved, bool isFromImageAssetPack)
    : texture(Require(resolved).name), tex(std::move(resolved)), fromImageAssetPack(isFromImageAssetPack) {}

void TextureReference::InitTexture(const BehaviourContainer& container) {
    tex = FindTexture(container.RootObject.Get(), texture);
    if (!tex) tex = MakeMissingTexture();
}

void TextureReference::Members(json::MemberTable& member) {
    member("texture", texture);
}

}  // namespace quor::behaviour
