/*
 * Boils a material down to the values that a draw needs. Surface::Of finds the fixed look of the
 * shader by its name, settles blending, opacity and cutoff, then has ReadBase fill in colour and
 * base map and, unless the look is unlit, ReadLighting the rest. What a look fixes wins over the
 * material's value, and numbers from the material pass through Within. The material must have a
 * shader, and its textures must outlive the Surface, which holds bare pointers to them.
 */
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
    // Multiplies the tint and makes the surface fully metallic. The model's own base colour and
    // base map are then not fallen back on.
    std::optional<Color> metal;
    // None: the material's.
    std::optional<AlphaMode> alphaMode;
    // Multiplied by the material's alpha; a product below 1 makes the surface blended.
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
    // Names must match exactly. Any other shader gets the default Look, which is reflective and
    // fixes neither roughness nor alpha mode.
    const auto found = std::ranges::find(kLooks, shader.name, &Look::shader);
    return found == std::end(kLooks) ? Look() : *found;
}

// The offset and scale of the base map, which graphs set, apply to every map after the model's own mapping.
class Placement {
public:
    Placement(Vector2 scale, Vector2 offset) : scale(scale), offset(offset) {}

    // Turns the slot's matrix into two rows to be dotted with (x, y, 1), then scales, shifts and
    // flips v. With a plain mapping, scale 2 and offset 0.25, v = 0.1 becomes -0.2 + 0.75 = 0.55,
    // which is 1 - (0.1 * 2 + 0.25).
    MapUv Of(const Material::TextureSlot& slot) const {
        const glm::mat3x2& m = slot.mapping.transform;
        return {.u = Vector3(m[0].x, m[1].x, m[2].x) * scale.x + Vector3(0, 0, offset.x),
                .v = Vector3(m[0].y, m[1].y, m[2].y) * -scale.y + Vector3(0, 0, 1 - offset.y),
                .set = float(slot.mapping.uvSet)};
    }

private:
    Vector2 scale, offset;
};

// Graphs may set any number, NaN too.
float Within(const Material& material, std::string_view name, float fallback, float most = 1) {
    const float value = material.GetFloat(name, fallback);
    // clamp lets NaN through, so it is caught first. With a limit of 1, 3 becomes 1, -2 becomes 0
    // and NaN becomes the fallback.
    return std::isnan(value) ? fallback : std::clamp(value, 0.0f, most);
}

// A graph places the base map under the name that the material's shader has for it, or under
// kBaseMap, which counts under every shader once it is set.
Placement PlacementOf(const Material& material) {
    const Material::TextureSlot* slot = &material.GetSlot(kBaseMap);
    // A scale of 1 with an offset of 0 counts as not set, so writing just those values under
    // kBaseMap does not override the shader's own slot.
    if (slot->scale == Vector2(1) && slot->offset == Vector2(0))
        slot = &material.GetSlot(material.shader->mainTexture);
    return {slot->scale, slot->offset};
}

void ReadBase(const Material& material, const Look& look, const Placement& placement, Surface& surface) {
    // A model keeps its colours when a graph gives it another shader, unless it turns to metal.
    const Color inherited = look.metal ? Color::White() : material.GetColor(kBaseColor);
    surface.color = material.GetColor(material.shader->mainColor, inherited);
    if (const auto& metal = look.metal) {
        const Color tint = surface.color;
        // Only the colour is tinted by the metal; the alpha stays that of the material.
        surface.color = {tint.r * metal->r, tint.g * metal->g, tint.b * metal->b, tint.a};
    }
    const Material::TextureSlot* base = &material.GetSlot(material.shader->mainTexture);
    // A model's picture survives a change of shader in the same way as its colour, as long as the
    // new shader's slot is empty.
    if (look.textured && !look.metal && !base->texture) base = &material.GetSlot(kBaseMap);
    if (look.textured) surface.baseMap = base->texture.get();
    // Filled in even without a picture, since the shader reads other maps at these coordinates
    // when they have none of their own.
    surface.baseUv = placement.Of(*base);
}

void ReadLighting(const Material& material, const Look& look, const Placement& placement, Surface& surface) {
    const auto map = [&](std::string_view name, const Texture*& texture, MapUv& uv) {
        texture = material.GetTexture(name).get();
        // Without a texture the coordinates keep their defaults.
        if (texture) uv = placement.Of(material.GetSlot(name));
    };
    surface.roughness = look.roughness.value_or(1 - Within(material, kSmoothness, 0.5f));
    // A look that fixes the roughness fixes this too: 1 for a metal, 0 for the plastics and glass.
    surface.metallic = look.roughness ? look.metal.has_value() : Within(material, kMetallic, 0);
    surface.glow = Within(material, kEmission, 0, 100);
    // Occlusion only dims the ambient light down to a quarter: 0 gives 0.25, 0.5 gives 0.625 and 1
    // gives 1.
    surface.ambient = std::lerp(0.25f, 1.0f, Within(material, kOcclusion, 1));
    map(kBumpMap, surface.bumpMap, surface.bumpUv);
    surface.bumpScale = Within(material, kBumpScale, 1, 100);
    map(kOcclusionMap, surface.occlusionMap, surface.occlusionUv);
    surface.occlusionStrength = Within(material, kOcclusionStrength, 1);
    // The shader multiplies roughness and metallic by their map, which would undo what a look has
    // fixed. Such looks, and the diffuse and clay ones, keep bumps and occlusion but no emission
    // colour or map.
    if (look.roughness || look.shading != Shading::Reflective) return;
    map(kMetallicRoughnessMap, surface.metallicRoughnessMap, surface.metallicRoughnessUv);
    surface.emission = material.GetColor(kEmissionColor, Color::Black());
    map(kEmissionMap, surface.emissionMap, surface.emissionUv);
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
    // Glass at 0.12 with a material alpha of 0.5 ends at 0.06.
    surface.opacity = look.opacity * alpha;
    surface.cutoff = alphaMode == AlphaMode::Mask ? Within(material, kCutoff, 0.5f) : 0;
    // A clip threshold overrides the cutoff above, whatever the alpha mode. The shader compares
    // the cutoff with an alpha that does not yet include the material's, so that is divided out:
    // threshold 0.3 at alpha 0.5 gives 0.6. The floor avoids a division by 0; at alpha 0 the
    // cutoff becomes so large that nothing passes.
    if (const float threshold = Within(material, kAlphaClipThreshold, 0); threshold > 0)
        surface.cutoff = threshold / std::max(alpha, 1e-6f);
    const Placement placement = PlacementOf(material);
    ReadBase(material, look, placement, surface);
    // An unlit surface keeps the defaults of Surface for all lighting values and has no maps but
    // the base map.
    if (look.shading != Shading::Unlit) ReadLighting(material, look, placement, surface);
    return surface;
}

}  // namespace quor::gl
