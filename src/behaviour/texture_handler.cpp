#include "behaviour/texture_handler.h"

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/engine/game_object.h"
#include "platform/engine/material.h"
#include "platform/engine/renderer.h"
#include "platform/engine/texture.h"

namespace quor {
namespace {

void Restore(Material& material, const std::shared_ptr<Texture>& texture) {
    const Shader* shader = Shader::Find(material.shader->name);
    if (!shader) return;
    material.shader = shader;
    material.SetTexture(shader->name == kLitShader ? "_BaseMap" : "_MainTex", texture);
}

}  // namespace

void TextureHandler::AddTexture(std::shared_ptr<Texture> texture, std::string matName) {
    materialsWithExchangedTextures.push_back(std::move(matName));
    exchangedTextures.push_back(std::move(texture));

    std::vector<std::string> names;
    for (const auto& kept : exchangedTextures) names.push_back(kept ? kept->name : "null");
    const std::string line =
        fmt::format("added: ______: [{}] &texture: [{}]", fmt::join(materialsWithExchangedTextures, ", "),
                    fmt::join(names, ", "));
    for (std::size_t i = 0; i < names.size(); ++i) Log(LogLevel::Info, line);
}

void TextureHandler::OnDestroy() {
    const GameObject* root = gameObject().Parent();
    if (!root) return;
    const auto renderers = root->GetComponentsInChildren<MeshRenderer>(Inactive::Include);
    for (std::size_t i = 0; i < exchangedTextures.size(); ++i) {
        for (const MeshRenderer* renderer : renderers) {
            for (const auto& material : renderer->sharedMaterials) {
                if (material && material->name == materialsWithExchangedTextures.at(i))
                    Restore(*material, exchangedTextures[i]);
            }
        }
    }
}

}  // namespace quor
