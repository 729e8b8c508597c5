#include "backends/gl/surface_shader.h"

namespace quor::gl {

// A map that is read where the base map is has no coordinates of its own.
const std::string_view kSurfaceVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aUv2;
uniform mat4 uToView, uNormalToView, uProjection;
uniform vec4 uToSlices;
// For each map: u and v from the texture coordinates of its set.
uniform vec3 uMapU[5], uMapV[5];
uniform float uMapSet[5];
out vec3 vPosition, vNormal;
out vec2 vUv;
#ifdef METALLIC_ROUGHNESS_UV
out vec2 vMetallicRoughnessUv;
#endif
#ifdef BUMP_UV
out vec2 vBumpUv;
#endif
#ifdef OCCLUSION_UV
out vec2 vOcclusionUv;
#endif
#ifdef EMISSION_UV
out vec2 vEmissionUv;
#endif
out vec4 vColor;
out float vSlices;

vec2 MapUv(int map) {
    vec3 uv = vec3(uMapSet[map] > 0.5 ? aUv2 : aUv, 1.0);
    return vec2(dot(uMapU[map], uv), dot(uMapV[map], uv));
}

void main() {
    vec4 position = uToView * vec4(aPosition, 1.0);
    gl_Position = uProjection * position;
    vPosition = position.xyz;
    vNormal = mat3(uNormalToView) * aNormal;
    vUv = MapUv(0);
#ifdef METALLIC_ROUGHNESS_UV
    vMetallicRoughnessUv = MapUv(1);
#endif
#ifdef BUMP_UV
    vBumpUv = MapUv(2);
#endif
#ifdef OCCLUSION_UV
    vOcclusionUv = MapUv(3);
#endif
#ifdef EMISSION_UV
    vEmissionUv = MapUv(4);
#endif
    vColor = aColor;
    vSlices = dot(uToSlices, vec4(aPosition, 1.0));
}
)";

// Lighting happens in view space, where the camera looks along z.
const std::string_view kSurfaceFragmentShader = R"(
in vec3 vPosition, vNormal;
in vec2 vUv;
#ifdef METALLIC_ROUGHNESS_UV
in vec2 vMetallicRoughnessUv;
#else
#define vMetallicRoughnessUv vUv
#endif
#ifdef BUMP_UV
in vec2 vBumpUv;
#else
#define vBumpUv vUv
#endif
#ifdef OCCLUSION_UV
in vec2 vOcclusionUv;
#else
#define vOcclusionUv vUv
#endif
#ifdef EMISSION_UV
in vec2 vEmissionUv;
#else
#define vEmissionUv vUv
#endif
in vec4 vColor;
in float vSlices;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uOpacity, uOwnAlpha, uCutoff, uMetallic, uRoughness, uGlow, uAmbient, uBumpScale, uOcclusionStrength;
uniform sampler2D uBaseMap, uMetallicRoughnessMap, uBumpMap, uOcclusionMap, uEmissionMap;
out vec4 result;

const vec3 kKey = vec3(-0.45, 0.68, -0.579);
const vec3 kKeyColor = vec3(0.74, 0.71, 0.66);
const vec3 kFill = vec3(0.87, 0.15, -0.47);

// Close fits of the sRGB curves that need no pow().
vec3 ToLinear(vec3 c) { return c * (c * (c * 0.305306 + 0.682171) + 0.012523); }
vec3 ToSrgb(vec3 c) { return min(12.92 * c, 1.13005 * sqrt(max(c - 0.00228, 0.0008)) - 0.13448 * c + 0.005719); }

// Rolls highlights off towards white and leaves all other colours as they are.
vec3 Compress(vec3 c) {
    float peak = max(max(c.r, c.g), max(c.b, 0.8));
    float compressed = 1.0 - 0.04 / (peak - 0.6);
    return mix(vec3(compressed), c * (compressed / peak), 1.0 / (0.3 * (peak - compressed) + 1.0));
}

// A photo studio: a bright ceiling, a floor that is darkest at the horizon, and two soft boxes.
vec3 Environment(vec3 direction, float roughness) {
    float blur = 0.02 + 1.6 * roughness * roughness;
    float height = direction.y + 0.18;
    vec3 above = mix(vec3(0.88, 0.86, 0.84), vec3(0.52, 0.52, 0.55), clamp(height, 0.0, 1.0));
    vec3 below = mix(vec3(0.07, 0.065, 0.06), vec3(0.36, 0.33, 0.30), clamp(roughness * 0.6 - height, 0.0, 1.0));
    vec3 light = mix(below, above, smoothstep(-blur, blur, height));
    float boxes = 2.6 * smoothstep(0.92 - blur * 0.6, 0.93 + blur * 0.3, dot(direction, kKey)) +
                  1.1 * smoothstep(0.93 - blur * 0.6, 0.94 + blur * 0.3, dot(direction, kFill));
    return light + boxes / (1.0 + 3.0 * blur);
}

vec3 Irradiance(vec3 n) {
    return mix(vec3(0.17, 0.155, 0.14), vec3(0.38, 0.40, 0.44), n.y * 0.5 + 0.5) + 0.1 * max(dot(n, kFill), 0.0);
}

vec3 Unit(vec3 v) { return v * inversesqrt(max(dot(v, v), 1e-36)); }

vec3 Normal() {
#ifdef FACETED
    vec3 n = Unit(cross(Unit(dFdy(vPosition)), Unit(dFdx(vPosition))));
#else
    vec3 n = Unit(gl_FrontFacing ? vNormal : -vNormal);
#endif
#ifdef BUMP_MAP
    // The directions of u and v on the surface, from how both change across the screen.
    vec3 px = dFdx(vPosition), py = dFdy(vPosition);
    vec2 ux = dFdx(vBumpUv), uy = dFdy(vBumpUv);
    float side = sign(ux.x * uy.y - ux.y * uy.x);
    vec3 bump = texture(uBumpMap, vBumpUv).xyz * 2.0 - 1.0;
    vec3 tilt = Unit(px * uy.y - py * ux.y) * bump.x - Unit(py * ux.x - px * uy.x) * bump.y;
    n = Unit(n * bump.z + (tilt - n * dot(n, tilt)) * side * uBumpScale);
#endif
    return n;
}

// Takes and gives linear colour; glass gets more opaque where it reflects.
vec4 Shade(vec3 albedo, float alpha) {
    vec3 n = Normal();
    vec3 toEye = -Unit(vPosition);
    float facing = clamp(dot(n, toEye), 0.0, 1.0);
    float key = max(dot(n, kKey), 0.0);
    float ambient = uAmbient;
#ifdef OCCLUSION_MAP
    ambient *= mix(1.0, texture(uOcclusionMap, vOcclusionUv).r, uOcclusionStrength);
#endif
    vec3 emitted = uEmission;
#ifdef EMISSION_MAP
    emitted *= texture(uEmissionMap, vEmissionUv).rgb;
#endif
    emitted = ToLinear(emitted) + albedo * uGlow;
    vec3 diffuse = albedo * (Irradiance(n) * ambient + kKeyColor * key);

#if defined(DIFFUSE)
    return vec4(diffuse + emitted, alpha);
#elif defined(CLAY)
    float wrapped = dot(n, vec3(-0.2, 0.45, -0.87)) * 0.5 + 0.5;
    float rim = (1.0 - facing) * (1.0 - facing);
    vec3 tone = mix(vec3(0.08, 0.07, 0.10), vec3(0.85, 0.78, 0.70), wrapped * wrapped * wrapped);
    return vec4(mix(albedo, vec3(1.0), 0.12) * tone * ambient + rim * rim * vec3(0.3, 0.34, 0.42) + emitted, alpha);
#else
    float metallic = uMetallic, roughness = uRoughness;
#ifdef METALLIC_ROUGHNESS_MAP
    vec4 sampled = texture(uMetallicRoughnessMap, vMetallicRoughnessUv);
    roughness *= sampled.g;
    metallic *= sampled.b;
#endif
    vec3 headOn = mix(vec3(0.04), albedo, metallic);
    float grazing = 1.0 - facing;
    grazing *= grazing;
    grazing *= grazing;
    vec3 fresnel = mix(headOn, max(headOn, 1.0 - roughness), grazing * 0.8);

    // The key light's highlight: a GGX lobe with a one-term visibility.
    vec3 halfway = Unit(kKey + toEye);
    float a = max(roughness * roughness, 0.01);
    float along = max(dot(n, halfway), 0.0), across = dot(kKey, halfway);
    float d = along * along * (a * a - 1.0) + 1.00001;
    float highlight = min(a * a / (d * d * max(0.1, across * across) * (4.0 * a + 2.0)), 30.0);
    vec3 reflected = fresnel * Environment(reflect(-toEye, n), roughness) * ambient + headOn * kKeyColor * (highlight * key);
#ifdef GLASS
    reflected *= gl_FrontFacing ? 2.2 : 0.6;
    float shine = clamp(reflected.g + grazing * 0.5, 0.0, 1.0) * min(alpha * 8.0, 1.0);
    float covered = alpha + shine * (1.0 - alpha);
    return vec4(((diffuse + emitted) * alpha + reflected * min(alpha * 8.0, 1.0)) / max(covered, 1e-4), covered);
#else
    return vec4(diffuse * (0.96 * (1.0 - metallic)) + reflected + emitted, alpha);
#endif
#endif
}

void main() {
    vec4 base = uColor;
#ifdef BASE_MAP
    base *= texture(uBaseMap, vUv);
#endif
#ifdef VERTEX_COLORS
    base *= vec4(ToSrgb(clamp(vColor.rgb, 0.0, 1.0)), vColor.a);
#endif
    vec4 color = vec4(base.rgb, mix(1.0, base.a, uOwnAlpha) * uOpacity);
#ifndef UNLIT
    color = Shade(ToLinear(color.rgb), color.a);
#ifdef SLICED
    if (!gl_FrontFacing) color.rgb *= 0.3;
#endif
    color.rgb = ToSrgb(Compress(max(color.rgb, 0.0)));
#endif
#ifdef CUTOFF
    if (base.a < uCutoff) discard;
#endif
#ifdef SLICED
    if (fract(vSlices) > 0.6) discard;
#endif
    color = clamp(color, 0.0, 1.0);
    result = vec4(color.rgb * color.a, color.a);
}
)";

}  // namespace quor::gl
