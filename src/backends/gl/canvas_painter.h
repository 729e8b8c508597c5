#pragma once

#include "backends/gl/asset_cache.h"
#include "backends/gl/program.h"
#include "backends/gl/target.h"
#include "platform/engine/draw_list.h"

namespace quor::gl {

// Draws draw lists into the bound target.
class CanvasPainter {
public:
    explicit CanvasPainter(AssetCache& assets);

    // `toClip` follows the list's own matrix; `area` is what may be drawn to.
    void Draw(const DrawList& list, const Matrix4& toClip, PixelBox area);

private:
    Program& Prepare(const DrawState& state, bool shaped, bool clipInShader);

    AssetCache& assets;
    ProgramVariants programs;
    GeometryBuffer geometry{3, 2, 4, 2, 2, 3};
};

}  // namespace quor::gl
