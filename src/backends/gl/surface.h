#pragma once

#include "platform/core/color.h"
#include "platform/core/vectors.h"
#include "platform/engine/forward.h"

namespace quor::gl {

enum class Shading { Unlit, Diffuse, Reflective, Glass, Clay, Sliced };

// Where a map is read: the texture coordinates of `set`, (x, y, 1) dotted with `u` and with `v`. Those
// count v from the top, as pictures lie in memory.
struct MapUv {
    Vector3 u{1, 0, 0};
    Vector3 v{0, -1, 1};
    float set = 0;

    bool operator==(const MapUv&) const = default;
};

// All that drawing needs to know of a material under its shader. It lives no longer than a frame.
struct Surface {
    static Surface Of(const Material& material);

    Shading shading = Shading::Unlit;
    Color color = Color::White();
    float opacity = 1;
    float cutoff = 0;
    float metallic = 0;
    float roughness = 1;
    float glow = 0;
    float ambient = 1;
    float bumpScale = 1;
    float occlusionStrength = 1;
    Color emission = Color::Black();
    const Texture* baseMap = nullptr;
    const Texture* metallicRoughnessMap = nullptr;
    const Texture* bumpMap = nullptr;
    const Texture* occlusionMap = nullptr;
    const Texture* emissionMap = nullptr;
    MapUv baseUv, metallicRoughnessUv, bumpUv, occlusionUv, emissionUv;
    bool blendsOwnAlpha = false;  // else the alpha of colour and texture only counts for the cutoff
    bool doubleSided = false;

    bool IsBlended() const { return blendsOwnAlpha || opacity < 1; }
};

}  // namespace quor::gl
