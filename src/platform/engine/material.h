#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/ext/matrix_float3x2.hpp>

#include "platform/core/color.h"
#include "platform/core/vectors.h"
#include "platform/engine/forward.h"
#include "platform/engine/shader.h"

namespace quor {

enum class AlphaMode { Opaque, Mask, Blend };

// How a model lays one texture on its meshes: the set of texture coordinates that it reads, moved by
// an affine map whose columns are where x, y and the origin go. A material's offset and scale of the
// base map apply after it.
struct TextureMapping {
    glm::mat3x2 transform{1};
    int uvSet = 0;  // 0 or 1; a mesh without a second set gives the first

    bool operator==(const TextureMapping&) const = default;
};

// A shader with values for its properties, shared by shared_ptr. Any property may be set; the
// shader reads those it knows, and values stay when the shader changes.
class Material {
public:
    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        Vector2 offset;
        Vector2 scale{1};
        TextureMapping mapping;
    };

    explicit Material(const Shader& shader = Shader::Lit(), std::string name = {})
        : name(std::move(name)), shader(&shader) {}

    float GetFloat(std::string_view property, float fallback = 0) const;
    Color GetColor(std::string_view property, Color fallback = Color::White()) const;
    const TextureSlot& GetSlot(std::string_view property) const;
    const std::shared_ptr<Texture>& GetTexture(std::string_view property) const {
        return GetSlot(property).texture;
    }

    void SetFloat(std::string_view property, float value) { floats[std::string(property)] = value; }
    void SetColor(std::string_view property, Color value) { colors[std::string(property)] = value; }
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    void SetTextureOffset(std::string_view property, Vector2 offset) {
        slots[std::string(property)].offset = offset;
    }
    void SetTextureScale(std::string_view property, Vector2 scale) {
        slots[std::string(property)].scale = scale;
    }
    void SetTextureMapping(std::string_view property, const TextureMapping& mapping) {
        slots[std::string(property)].mapping = mapping;
    }

    Color MainColor() const { return GetColor(shader->mainColor); }
    void SetMainColor(Color color) { SetColor(shader->mainColor, color); }
    const std::shared_ptr<Texture>& MainTexture() const { return GetTexture(shader->mainTexture); }
    void SetMainTexture(std::shared_ptr<Texture> texture) {
        SetTexture(shader->mainTexture, std::move(texture));
    }

    std::string name;
    const Shader* shader;  // never null
    AlphaMode alphaMode = AlphaMode::Opaque;
    bool doubleSided = false;

private:
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, TextureSlot, std::less<>> slots;
};

}  // namespace quor
