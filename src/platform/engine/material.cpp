/*
 * Looks up a material's values by property name, with a fallback for what was never set, and
 * stores its textures.
 */
#include "platform/engine/material.h"

namespace quor {
namespace {

// May return `fallback` itself, so that must outlive the result; hence the static empty slot in
// GetSlot.
template <class Map>
const auto& ValueOr(const Map& values, std::string_view property, const typename Map::mapped_type& fallback) {
    const auto found = values.find(property);
    return found == values.end() ? fallback : found->second;
}

}  // namespace

float Material::GetFloat(std::string_view property, float fallback) const {
    return ValueOr(floats, property, fallback);
}

Color Material::GetColor(std::string_view property, Color fallback) const {
    return ValueOr(colors, property, fallback);
}

const Material::TextureSlot& Material::GetSlot(std::string_view property) const {
    static const TextureSlot empty;
    return ValueOr(slots, property, empty);
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    // Creates the slot if need be; an existing one keeps its offset, scale and mapping.
    slots[std::string(property)].texture = std::move(texture);
}

}  // namespace quor
