/*
 * Turns glTF materials and textures into the platform's own, converting linear factors to sRGB
 * colours, roughness to smoothness and texture transforms to a v that counts from the bottom. Get
 * hands out a cached material or has Read build it. Read passes its texture slots through SetMap,
 * which fetches the texture with GetTexture and its placement with MappingOf. Both caches fill on
 * demand, and an index outside the document's lists ends the load through At.
 */
#include "backends/gltf/material_reader.h"

#include <algorithm>
#include <cmath>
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

// The colour channels go from linear to sRGB, so 0.5 becomes about 0.735, while alpha is only
// clamped. Fewer than three factors give the fallback, and three give an opaque colour.
Color FromLinear(const std::vector<double>& factors, Color fallback) {
    if (factors.size() < 3) return fallback;
    const Vector3 rgb =
        glm::convertLinearToSRGB(Vector3(Share(factors[0]), Share(factors[1]), Share(factors[2])));
    return {rgb.x, rgb.y, rgb.z, factors.size() > 3 ? Share(factors[3]) : 1};
}

// Modes other than clamp and mirror, unknown ones included, count as repeat.
TextureWrap WrapOf(int mode) {
    if (mode == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE) return TextureWrap::Clamp;
    return mode == TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT ? TextureWrap::Mirror : TextureWrap::Repeat;
}

// Takes both numbers or neither: a missing key, another length, or one entry that is no number or
// not finite as a float gives the whole fallback.
Vector2 PairOf(const tinygltf::Value& record, const char* key, Vector2 fallback) {
    const tinygltf::Value& pair = record.Get(key);
    if (pair.ArrayLen() != 2 || !pair.Get(0).IsNumber() || !pair.Get(1).IsNumber()) return fallback;
    const Vector2 value(pair.Get(0).GetNumberAsDouble(), pair.Get(1).GetNumberAsDouble());
    return std::isfinite(value.x) && std::isfinite(value.y) ? value : fallback;
}

float NumberOf(const tinygltf::Value& record, const char* key, float fallback) {
    if (!record.Get(key).IsNumber()) return fallback;
    const auto value = static_cast<float>(record.Get(key).GetNumberAsDouble());
    return std::isfinite(value) ? value : fallback;
}

// Where a texture lies, in the coordinates of the platform, which count v from the bottom. The file's
// own transform comes from KHR_texture_transform, whose texCoord overrides the texture's.
template <class Info>
TextureMapping MappingOf(const Info& info) {
    // Stays a double until the end, so that a texCoord of 1.5 or 1e20 is compared and never cast
    // to int. Whatever is not exactly 1 becomes set 0.
    double uvSet = info.texCoord;
    glm::mat3 inFile(1);
    const auto found = info.extensions.find("KHR_texture_transform");
    if (found != info.extensions.end() && found->second.IsObject()) {
        const tinygltf::Value& transform = found->second;
        const Vector2 offset = PairOf(transform, "offset", {}),
                      scale = PairOf(transform, "scale", Vector2(1));
        const float turn = NumberOf(transform, "rotation", 0), c = std::cos(turn), s = std::sin(turn);
        if (transform.Get("texCoord").IsNumber()) uvSet = transform.Get("texCoord").GetNumberAsDouble();
        // Scaled, turned counter-clockwise in a space whose v runs down, and moved: offset + R * scale * uv.
        inFile = glm::mat3(Vector3(c * scale.x, -s * scale.x, 0), Vector3(s * scale.y, c * scale.y, 0),
                           Vector3(offset, 1));
    }
    // The flip is its own inverse: the first use takes the platform's coordinates to the file's,
    // the second brings the result back. With a scale of 0.5 and no offset, (0, 0) becomes (0, 1)
    // in the file, is scaled to (0, 0.5) and returns as (0, 0.5), so the mesh shows the upper half
    // of the image.
    const glm::mat3 flip(Vector3(1, 0, 0), Vector3(0, -1, 0), Vector3(0, 1, 1));  // v to 1 - v
    // Further sets are passed over, as the meshes have two.
    return {.transform = glm::mat3x2(flip * inFile * flip), .uvSet = uvSet == 1 ? 1 : 0};
}

}  // namespace

std::shared_ptr<Material> MaterialReader::Get(int index) {
    // A reference into the map, so that the assignment below also fills the cache. Primitives with
    // the same index share one object, and a change to it shows on all of them.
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
    SetMap(*material, material->shader->mainTexture, pbr.baseColorTexture, true);
    material->doubleSided = source.doubleSided;
    // OPAQUE and unknown modes match neither line and keep the mode that a new material starts
    // with.
    if (source.alphaMode == "BLEND") material->alphaMode = AlphaMode::Blend;
    if (source.alphaMode == "MASK") material->alphaMode = AlphaMode::Mask;
    material->SetFloat(property::kCutoff, Share(source.alphaCutoff));
    // The unlit shader gets only the colour, the main texture and the alpha settings; the lighting
    // inputs below are for the lit one.
    if (unlit) return material;

    material->SetFloat(property::kMetallic, Share(pbr.metallicFactor));
    // Smoothness is the opposite of roughness: 0.25 in the file becomes 0.75. The map set next
    // keeps the file's values, as its pixels are not converted here.
    material->SetFloat(property::kSmoothness, 1 - Share(pbr.roughnessFactor));
    SetMap(*material, property::kMetallicRoughnessMap, pbr.metallicRoughnessTexture, false);
    SetMap(*material, property::kBumpMap, source.normalTexture, false);
    // Not a share: a scale may exceed 1 or be negative, so it is only kept within a thousand
    // either way.
    material->SetFloat(property::kBumpScale,
                       static_cast<float>(std::clamp(source.normalTexture.scale, -1e3, 1e3)));
    SetMap(*material, property::kOcclusionMap, source.occlusionTexture, false);
    material->SetFloat(property::kOcclusionStrength, Share(source.occlusionTexture.strength));
    material->SetColor(property::kEmissionColor, FromLinear(source.emissiveFactor, Color::Black()));
    SetMap(*material, property::kEmissionMap, source.emissiveTexture, true);
    return material;
}

template <class Info>
void MaterialReader::SetMap(Material& material, std::string_view property, const Info& info, bool isColor) {
    material.SetTexture(property, GetTexture(info.index, isColor));
    // Without a texture the slot is set to null and its mapping is left alone.
    if (info.index != -1) material.SetTextureMapping(property, MappingOf(info));
}

std::shared_ptr<Texture> MaterialReader::GetTexture(int index, bool isColor) {
    if (index == -1) return nullptr;
    const auto& source = At(document->textures, index, "texture");
    // The key includes isColor because that flag belongs to the texture object. An image used both
    // as a colour and as data is therefore decoded twice, into two textures.
    auto& texture = textures[{index, isColor}];
    // A texture that names no image stays null and is no error.
    if (texture || source.source == -1) return texture;

    const std::string& imageName = At(document->images, source.source, "image").name;
    const std::string_view encoded = document.ImageBytes(source.source);
    // The encoded bytes are counted before the decoder runs and the pixels after it, when their
    // size is known.
    document.Spend(encoded.size(), 1);
    texture = std::make_shared<Texture>(
        codec.Decode(encoded), NameOr(source.name.empty() ? imageName : source.name, "Texture", index));
    document.Spend(texture->Pixels().pixels.size(), 1);
    texture->isColor = isColor;
    // Without a sampler the texture keeps its own defaults for wrapping and smoothing. With one,
    // only the magnifying filter decides on smoothing.
    if (source.sampler != -1) {
        const auto& sampler = At(document->samplers, source.sampler, "sampler");
        texture->wrapU = WrapOf(sampler.wrapS);
        texture->wrapV = WrapOf(sampler.wrapT);
        texture->smooth = sampler.magFilter != TINYGLTF_TEXTURE_FILTER_NEAREST;
    }
    return texture;
}

}  // namespace quor::gltf
