#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "backends/gl/geometry_buffer.h"
#include "platform/engine/forward.h"

namespace quor {
class GpuAsset;
}

namespace quor::gl {

// Canvases filter colours that are multiplied by their alpha, so that glyphs get no dark fringe.
// Materials need the colour even where the alpha is 0.
enum class Alpha { Straight, Multiplied };

// The GPU's copies of meshes and textures, uploaded when they are first drawn and when they changed.
// An asset holds only a token of its copy, so it may die on any thread, or after the context.
class AssetCache {
public:
    // To the active texture unit. The top row lies at v = 0.
    void Bind(const Texture& texture, Alpha alpha);
    // The indices of the sub-meshes follow one another.
    GeometryBuffer& GeometryOf(const Mesh& mesh);

    // Frees the copies of the assets that are gone.
    void Sweep();
    std::size_t Count() const { return copies.size(); }

private:
    struct Picture {
        TextureName name;
        std::uint32_t version = 0;
        int width = 0;
        int height = 0;
        bool mipmaps = false;
    };
    struct Copy {
        std::weak_ptr<void> token;
        std::unique_ptr<Picture> straight;
        std::unique_ptr<Picture> multiplied;
        std::optional<GeometryBuffer> geometry;
        std::uint32_t geometryVersion = 0;
    };

    Copy& CopyOf(const GpuAsset& asset);
    static void Upload(const Texture& texture, Alpha alpha, Picture& picture);

    std::unordered_map<const GpuAsset*, Copy> copies;
};

}  // namespace quor::gl
