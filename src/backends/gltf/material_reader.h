#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/device/image_codec.h"
#include "platform/engine/forward.h"

namespace quor::gltf {

class Document;

// Makes each material and texture of a document once, when it is first asked for.
class MaterialReader {
public:
    MaterialReader(Document& document, const ImageCodec& codec) : document(document), codec(codec) {}

    // -1 is the material of primitives that name none.
    std::shared_ptr<Material> Get(int index);

private:
    std::shared_ptr<Material> Read(int index);
    // A texture of the material, with where it lies.
    template <class Info>
    void SetMap(Material& material, std::string_view property, const Info& info, bool isColor);
    // Null for -1.
    std::shared_ptr<Texture> GetTexture(int index, bool isColor);

    Document& document;
    const ImageCodec& codec;
    std::map<int, std::shared_ptr<Material>> materials;
    std::map<std::pair<int, bool>, std::shared_ptr<Texture>> textures;
};

}  // namespace quor::gltf
