#include "backends/gl/surface.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/engine/material.h"
#include "platform/engine/material_properties.h"

namespace quor::gl {
namespace {

using namespace property;

// What a shader fixes, whatever the material says.
struct Look {
    std::string_view shader;
    Shading shading = Shading::Reflective;
    std::optional<float> roughness;  // none: the material's, and its metallic value too
    std::optional<Color> metal;
    std::optional<AlphaMode> alphaMode;
    float opacity = 1;
    bool doubleSided = false;
    bool textured = true;
};

constexpr Look Metal(std::string_view shader, std::uint32_t rgb, float roughness) {
    return {.shader = shader, .roughness = roughness, .metal = Color::Rgb(rgb)};
}

// A shader that is not listed shades by the material's own values.
constexpr Look kLooks[] = {
    {.shader = "Legacy Shaders/Diffuse", .shading = Shading::Diffuse},
    {.shader = "Sprites/Default",
     .shading = Shading::Unlit,
     .alphaMode = AlphaMode::Blend,
     .doubleSided = true},
    {.shader = "Unlit/Color", .shading = Shading::Unlit, .textured = false},
    {.shader = "Unlit/Texture", .shading = Shading::Unlit},
    {.shader = "Unlit/Transparent", .shading = Shading::Unlit, .alphaMode = AlphaMode::Blend},
    {.shader = "Unlit/Transparent Cutout", .shading = Shading::Unlit, .alphaMode = AlphaMode::Mask},
    {.shader = "Sliced", .shading = Shading::Sliced, .roughness = 0.5f, .doubleSided = true},
    {.shader = "Glass", .shading = Shading::Glass, .roughness = 0.05f, .opacity = 0.12f, .doubleSided = true},
    {.shader = "MatCap/Vertex/Plain", .shading = Shading::Clay},
    Metal("Shader Graphs/Silver", 0xF8F8FA, 0.1f),
    Metal("Shader Graphs/Platinum", 0xD6D0C6, 0.22f),
    Metal("Shader Graphs/Gold", 0xFFD166, 0.17f),
    Metal("Shader Graphs/Brass", 0xD2B968, 0.36f),
    Metal("Shader Graphs/Iron", 0x8A8C90, 0.48f),
    Metal("Shader Graphs/Aluminium", 0xDFE5EC, 0.55f),
    Metal("Shader Graphs/Copper", 0xF2A17E, 0.26f),
    {.shader = "Shader Graphs/Plastic_matte", .roughness = 0.65f},
    {.shader = "Shader Graphs/Plastic_glossy", .roughness = 0.12f},
    {.shader = "Shader Graphs/Plastic_transparent",
     .shading = Shading::Glass,
     .roughness = 0.3f,
     .opacity = 0.55f},
};

Look LookOf(const Shader& shader) {
    const auto found = std::ranges::find(kLooks, shader.name, &Look::shader);
    return found == std::end(kLooks) ? Look() : *found;
}

// Graphs may set any number, NaN too.
float Within(const Material& material, std::string_view name, float fallback, float most = 1) {
    const float value = material.GetFloat(name, fallback);
    return std::isnan(value) ? fallback : std::clamp(value, 0.0f, most);
}

void ReadBase(const Material& material, const Look& look, Surface& surface) {
    // A model keeps its colours when a graph gives it another shader, unless it turns to metal.
    const Color inherited = look.metal ? Color::White() : material.GetColor(kBaseColor);
    surface.color = material.GetColor(material.shader->mainColor, inherited);
    if (const auto& metal = look.metal) {
        const Color tint = surface.color;
        surface.color = {tint.r * metal->r, tint.g * metal->g, tint.b * metal->b, tint.a};
    }
    if (look.textured) surface.baseMap = material.MainTexture().get();
    if (look.textured && !look.metal && !surface.baseMap)
        surface.baseMap = material.GetTexture(kBaseMap).get();

    const auto placement = [&](std::string_view name) {
        return Vector4(material.GetSlot(name).scale, material.GetSlot(name).offset);
    };
    const bool placed = placement(kBaseMap) != surface.tilingAndOffset;
    surface.tilingAndOffset = placement(placed ? kBaseMap : material.shader->mainTexture);
}

void ReadLighting(const Material& material, const Look& look, Surface& surface) {
    surface.roughness = look.roughness.value_or(1 - Within(material, kSmoothness, 0.5f));
    surface.metallic = look.roughness ? look.metal.has_value() : Within(material, kMetallic, 0);
    surface.glow = Within(material, kEmission, 0, 100);
    surface.ambient = std::lerp(0.25f, 1.0f, Within(material, kOcclusion, 1));
    surface.bumpMap = material.GetTexture(kBumpMap).get();
    surface.bumpScale = Within(material, kBumpScale, 1, 100);
    surface.occlusionMap = material.GetTexture(kOcclusionMap).get();
    surface.occlusionStrength = Within(material, kOcclusionStrength, 1);
    if (look.roughness || look.shading != Shading::Reflective) return;
    surface.metallicRoughnessMap = material.GetTexture(kMetallicRoughnessMap).get();
    surface.emission = material.GetColor(kEmissionColor, Color::Black());
    surface.emissionMap = material.GetTexture(kEmissionMap).get();
}

}  // namespace

Surface Surface::Of(const Material& material) {
    const Look look = LookOf(*material.shader);
    const AlphaMode alphaMode = look.alphaMode.value_or(material.alphaMode);

    Surface surface;
    surface.shading = look.shading;
    surface.doubleSided = look.doubleSided || material.doubleSided;
    surface.blendsOwnAlpha = alphaMode == AlphaMode::Blend;
    const float alpha = Within(material, kAlpha, 1);
    surface.opacity = look.opacity * alpha;
    surface.cutoff = alphaMode == AlphaMode::Mask ? Within(material, kCutoff, 0.5f) : 0;
    if (const float threshold = Within(material, kAlphaClipThreshold, 0); threshold > 0)
        surface.cutoff = threshold / std::max(alpha, 1e-6f);
    ReadBase(material, look, surface);
    if (look.shading != Shading::Unlit) ReadLighting(material, look, surface);
    return surface;
}

}  // namespace quor::gl
