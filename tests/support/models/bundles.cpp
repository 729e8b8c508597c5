/*
 * Makes small glTF models in memory. A JSON template gets its placeholders filled, the vertex data
 * is laid out as bytes, and Glb joins both into one binary, which Packaged can wrap as base64
 * text. The counts and byte lengths in the templates are written by hand and must change along
 * with the data.
 */
#include "support/models/bundles.h"

#include <array>
#include <cstdint>

#include <fmt/core.h>

#include "platform/core/text.h"
#include "util/base64.h"

namespace quor::test {
namespace {

std::string Word(std::size_t value) {
    return BytesOf<std::uint32_t>({static_cast<std::uint32_t>(value)});
}

}  // namespace

std::string Glb(std::string json, std::string binary) {
    // Chunks must end on a multiple of four bytes: 5 becomes 8, and 8 stays 8. Spaces keep the
    // JSON readable, while the binary is filled with zeros.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    binary.resize((binary.size() + 3) / 4 * 4);
    // The length 4 takes in the literal's closing zero, because a chunk type has four bytes.
    const std::string chunks =
        Word(json.size()) + "JSON" + json + Word(binary.size()) + std::string("BIN", 4) + binary;
    // 12 is the header itself: the magic, the version and the total length, four bytes each.
    return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
}

std::string PanelBundle(std::string_view color) {
    // Mode 5 is a triangle strip, so four corners make two triangles without indices. 4 corners of
    // 3 floats of 4 bytes are 48 bytes.
    constexpr std::string_view kJson = R"({
        "asset": {"version": "2.0"},
        "scenes": [{"name": "Model", "nodes": [0]}],
        "nodes": [{"name": "Panel", "mesh": 0}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "mode": 5, "material": 0}]}],
        "materials": [{"name": "Paint", "pbrMetallicRoughness": {"baseColorFactor": [COLOR, 1]},
                       "extensions": {"KHR_materials_unlit": {}}}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3"}],
        "bufferViews": [{"buffer": 0, "byteLength": 48}],
        "buffers": [{"byteLength": 48}]})";
    return Glb(ReplaceAll(kJson, "COLOR", color), BytesOf<float>({-1, 0, 0, 1, 0, 0, -1, 2, 0, 1, 2, 0}));
}

std::string CubeBundle(std::string_view middle, std::string_view color) {
    // 8 corners of 12 bytes are 96, and 36 indices of 2 bytes are 72, together 168. The indices
    // start at 96, right after the corners.
    constexpr std::string_view kJson = R"({
        "asset": {"version": "2.0"},
        "scenes": [{"name": "Model", "nodes": [0]}],
        "nodes": [{"name": "Cube", "mesh": 0, "translation": [MIDDLE]}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}]}],
        "materials": [{"name": "Paint", "pbrMetallicRoughness": {"baseColorFactor": [COLOR, 1]},
                       "doubleSided": true, "extensions": {"KHR_materials_unlit": {}}}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 8, "type": "VEC3"},
                      {"bufferView": 1, "componentType": 5123, "count": 36, "type": "SCALAR"}],
        "bufferViews": [{"buffer": 0, "byteLength": 96}, {"buffer": 0, "byteOffset": 96, "byteLength": 72}],
        "buffers": [{"byteLength": 168}]})";
    std::vector<float> corners;  // the bits of a corner's number say where it is high in x, y and z
    for (int corner = 0; corner < 8; ++corner) {
        // Corner 5 has the bits 1 and 4, so it lies at (0.5, -0.5, 0.5).
        for (const int bit : {1, 2, 4}) corners.push_back(corner & bit ? 0.5f : -0.5f);
    }
    std::vector<std::uint16_t> triangles;
    // One row per side, its corners in order around the edge. {0, 2, 6, 4} are the corners with a
    // low x and give the triangles 0, 2, 6 and 0, 6, 4; six sides make 36 indices.
    for (const auto& [a, b, c, d] : std::initializer_list<std::array<std::uint16_t, 4>>{
             {0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}}) {
        triangles.insert(triangles.end(), {a, b, c, a, c, d});
    }
    return Glb(ReplaceAll(ReplaceAll(kJson, "MIDDLE", middle), "COLOR", color),
               BytesOf(corners) + BytesOf(triangles));
}

std::string Packaged(std::string_view bundle, std::string_view name) {
    // The name is not escaped, so it must hold no quotes or backslashes.
    return fmt::format(R"({{"name": "{0}", "prefabPath": "{0}", "assetbundleBase64Data": "{1}"}})", name,
                       ToBase64(bundle));
}

}  // namespace quor::test
