#pragma once

#include <memory>
#include <vector>

#include "platform/engine/forward.h"

namespace quor::gltf {

class Document;

struct MeshParts {
    std::shared_ptr<Mesh> mesh;  // null when it has no triangles
    std::vector<int> materials;  // for each sub-mesh; -1 for the default one
    unsigned bonesNeeded = 0;
};

// One mesh with a sub-mesh for each primitive; points and lines are left out.
MeshParts ReadMesh(Document& document, int index);

}  // namespace quor::gltf
