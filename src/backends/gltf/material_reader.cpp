#include "backends/gltf/material_reader.h"

#include <algorithm>
#include <glm/gtc/color_space.hpp>

#include "backends/gltf/document.h"
#include "platform/engine/material.h"
#include "platform/engine/material_properties.h"
#include "platform/engine/texture.h"

namespace quor::gltf {
namespace {

float Share(double value) {
    return static_cast<float>(std::clamp(value, 0.0, 1.0));
}

Color FromLinear(const std::vector<double>& factors, Color fallback) {
    if (factors.size() < 3) return fallback;
    const Vector3 rgb =
        glm::convertLinearToSRGB(Vector3(Share(factors[0]), Share(factors[1]), Share(factors[2])));
    return {rgb.x, rgb.y, rgb.z, factors.size() > 3 ? Share(factors[3]) : 1};
}

TextureWrap WrapOf(int mode) {
    if (mode == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE) return TextureWrap::Clamp;
    return mode == TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT ? TextureWrap::Mirror : TextureWrap::Repeat;
}

Vector2 PairOf(const tinygltf::Value& record, const char* key, Vector2 fallback) {
    if (!record.IsObject() || record.Get(key).ArrayLen() != 2) return fallback;
    return {record.Get(key).Get(0).GetNumberAsDouble(), record.Get(key).Get(1).GetNumberAsDouble()};
}

void SetTiling(Material& material, const tinygltf::ExtensionMap& extensions) {
    const auto found = extensions.find("KHR_texture_transform");
    if (found == extensions.end()) return;
    const Vector2 offset = PairOf(found->second, "offset", {}),
                  scale = PairOf(found->second, "scale", Vector2(1));
    for (const std::string_view map : {property::kBaseMap, material.shader->mainTexture}) {
        material.SetTextureOffset(map, {offset.x, 1 - offset.y - scale.y});  // v runs the other way here
        material.SetTextureScale(map, scale);
    }
}

}  // namespace

std::shared_ptr<Material> MaterialReader::Get(int index) {
    auto& material = materials[index];
    if (!material)
        material = index == -1 ? std::make_shared<Material>(Shader::Lit(), "Default") : Read(index);
    return material;
}

std::shared_ptr<Material> MaterialReader::Read(int index) {
    const auto& source = At(document->materials, index, "material");
    const auto& pbr = source.pbrMetallicRoughness;
    const bool unlit = source.extensions.contains("KHR_materials_unlit");
    auto material = std::make_shared<Material>(unlit ? *Shader::Find("Unlit/Texture") : Shader::Lit(),
                                               NameOr(source.name, "Material", index));
    material->SetMainColor(FromLinear(pbr.baseColorFactor, Color::White()));
    material->SetMainTexture(GetTexture(pbr.baseColorTexture.index, true));
    SetTiling(*material, pbr.baseColorTexture.extensions);
    material->doubleSided = source.doubleSided;
    if (source.alphaMode == "BLEND") material->alphaMode = AlphaMode::Blend;
    if (source.alphaMode == "MASK") material->alphaMode = AlphaMode::Mask;
    material->SetFloat(property::kCutoff, Share(source.alphaCutoff));
    if (unlit) return material;

    material->SetFloat(property::kMetallic, Share(pbr.metallicFactor));
    material->SetFloat(property::kSmoothness, 1 - Share(pbr.roughnessFactor));
    material->SetTexture(property::kMetallicRoughnessMap,
                         GetTexture(pbr.metallicRoughnessTexture.index, false));
    material->SetTexture(property::kBumpMap, GetTexture(source.normalTexture.index, false));
    material->SetFloat(property::kBumpScale,
                       static_cast<float>(std::clamp(source.normalTexture.scale, -1e3, 1e3)));
    material->SetTexture(property::kOcclusionMap, GetTexture(source.occlusionTexture.index, false));
    material->SetFloat(property::kOcclusionStrength, Share(source.occlusionTexture.strength));
    material->SetColor(property::kEmissionColor, FromLinear(source.emissiveFactor, Color::Black()));
    material->SetTexture(property::kEmissionMap, GetTexture(source.emissiveTexture.index, true));
    return material;
}

std::shared_ptr<Texture> MaterialReader::GetTexture(int index, bool isColor) {
    if (index == -1) return nullptr;
    const auto& source = At(document->textures, index, "texture");
    auto& texture = textures[{index, isColor}];
    if (texture || source.source == -1) return texture;

    const std::string& imageName = At(document->images, source.source, "image").name;
    const std::string_view encoded = document.ImageBytes(source.source);
    document.Spend(encoded.size(), 1);
    texture = std::make_shared<Texture>(
        codec.Decode(encoded), NameOr(source.name.empty() ? imageName : source.name, "Texture", index));
    document.Spend(texture->Pixels().pixels.size(), 1);
    texture->isColor = isColor;
    if (source.sampler != -1) {
        const auto& sampler = At(document->samplers, source.sampler, "sampler");
        texture->wrapU = WrapOf(sampler.wrapS);
        texture->wrapV = WrapOf(sampler.wrapT);
        texture->smooth = sampler.magFilter != TINYGLTF_TEXTURE_FILTER_NEAREST;
    }
    return texture;
}

}  // namespace quor::gltf
