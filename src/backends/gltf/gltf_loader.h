#pragma once

#include <memory>
#include <utility>

#include "platform/device/image_codec.h"
#include "platform/engine/model_bundle_loader.h"

namespace quor {

// Reads glTF 2.0 binaries and never any other file. A name selects a scene, else a top-level node.
class GltfLoader final : public ModelBundleLoader {
public:
    explicit GltfLoader(std::shared_ptr<const ImageCodec> codec) : codec(std::move(codec)) {}

    ModelTemplate Load(std::string_view bundle, std::string_view name) const override;

private:
    std::shared_ptr<const ImageCodec> codec;
};

}  // namespace quor
