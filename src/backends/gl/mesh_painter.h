#pragma once

#include "backends/gl/asset_cache.h"
#include "backends/gl/program.h"
#include "backends/gl/scene_view.h"

namespace quor::gl {

// Draws sub-meshes with their surfaces into the bound target.
class MeshPainter {
public:
    explicit MeshPainter(AssetCache& assets);

    void Draw(const ViewItem& item, const SceneView& view);

private:
    Program& Prepare(const Surface& surface, const Mesh& mesh);

    AssetCache& assets;
    ProgramVariants programs;
    GeometryBuffer posedGeometry{3, 3, 2, 4, 2};  // as MeshVertex
};

}  // namespace quor::gl
