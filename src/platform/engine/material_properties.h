/*
 * Gives the property names one spelling for the code that sets values and the code that reads
 * them. Material compares names exactly, case included, so `_EmissionColor` and `_EMISSION` are
 * separate entries. The views point to string literals and stay valid for the whole run.
 */
#pragma once

#include <string_view>

// The properties that the renderer reads from a material; docs/materials.md tells which shader reads which.
namespace quor::property {

// Separate from `_Color`: Material::MainColor reads only the name that its current shader gives,
// so a value under the other name does not show there.
inline constexpr std::string_view kBaseColor = "_BaseColor";
inline constexpr std::string_view kBaseMap = "_BaseMap";
inline constexpr std::string_view kColor = "_Color";
inline constexpr std::string_view kMainTex = "_MainTex";
inline constexpr std::string_view kCutoff = "_Cutoff";

inline constexpr std::string_view kMetallic = "_Metallic";
inline constexpr std::string_view kSmoothness = "_Smoothness";
inline constexpr std::string_view kMetallicRoughnessMap = "_MetallicRoughnessMap";
inline constexpr std::string_view kBumpMap = "_BumpMap";
inline constexpr std::string_view kBumpScale = "_BumpScale";
inline constexpr std::string_view kOcclusionMap = "_OcclusionMap";
inline constexpr std::string_view kOcclusionStrength = "_OcclusionStrength";
inline constexpr std::string_view kEmissionColor = "_EmissionColor";
inline constexpr std::string_view kEmissionMap = "_EmissionMap";

// Set by behaviour graphs.
inline constexpr std::string_view kAlpha = "_ALPHA";
inline constexpr std::string_view kAlphaClipThreshold = "_ALPHACLIPTHRESHOLD";
inline constexpr std::string_view kEmission = "_EMISSION";
inline constexpr std::string_view kOcclusion = "_OCCLUSION";

}  // namespace quor::property
