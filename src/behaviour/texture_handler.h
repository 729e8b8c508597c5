#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace quor {

// Lies on a child of an asset pack's root and keeps the textures that graphs took out of the pack's
// materials. When it is destroyed it puts them back, since materials outlive the pack.
class TextureHandler final : public Component {
public:
    void AddTexture(std::shared_ptr<Texture> texture, std::string matName);

    // Parallel lists: a material's name and the texture that it had at first.
    std::vector<std::string> materialsWithExchangedTextures;
    std::vector<std::shared_ptr<Texture>> exchangedTextures;

private:
    void OnDestroy() override;
};

}  // namespace quor
