#include "support/models/bundles.h"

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
    json.resize((json.size() + 3) / 4 * 4, ' ');
    binary.resize((binary.size() + 3) / 4 * 4);
    const std::string chunks =
        Word(json.size()) + "JSON" + json + Word(binary.size()) + std::string("BIN", 4) + binary;
    return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
}

std::string PanelBundle(std::string_view color) {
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

std::string Packaged(std::string_view bundle, std::string_view name) {
    return fmt::format(R"({{"name": "{0}", "prefabPath": "{0}", "assetbundleBase64Data": "{1}"}})", name,
                       ToBase64(bundle));
}

}  // namespace quor::test
