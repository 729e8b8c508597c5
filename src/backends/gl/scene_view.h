#pragma once

#include <memory>
#include <vector>

#include "backends/gl/mesh_vertices.h"
#include "backends/gl/surface.h"
#include "backends/gl/target.h"
#include "platform/engine/graphics.h"

namespace quor::gl {

// A mesh where it stands in this frame.
struct PlacedMesh {
    const Mesh* mesh = nullptr;
    std::shared_ptr<const Mesh> madeForThisFrame;
    std::vector<MeshVertex> posed;  // in place of the mesh's own vertices
    Matrix4 toWorld;
    Bounds bounds;  // before `toWorld`
};

// One draw in the world: a canvas, or else a sub-mesh.
struct ViewItem {
    const DrawList* canvas = nullptr;
    std::shared_ptr<const PlacedMesh> placed;
    std::size_t subMesh = 0;
    Surface surface;
    int sortingOrder = 0;
    float distance = 0;

    bool IsBlended() const { return canvas || surface.IsBlended(); }
};

// Whether what hangs on `object` is in sight of `camera`: not hidden, and under its subject if it has one.
bool CameraSees(const Camera& camera, const GameObject* object);

// What a camera sees in this frame.
class SceneView {
public:
    SceneView(const Camera& camera, DrawLists canvases, PixelBox screen);

    Matrix4 toView;
    Matrix4 projection;
    // In drawing order: the opaque from near to far, then the blended from far to near.
    std::vector<ViewItem> items;
    // The pixels that the items can touch.
    PixelBox area;
    // False when there are only canvases that lie flat before the camera, which need no depth and no
    // smoothing.
    bool isSpatial = false;

private:
    void Add(const Renderer& renderer);
    void Add(const DrawList& canvas);
    // Widens `area` by the box; false when it is out of sight or not finite.
    bool Include(const Bounds& bounds, const Matrix4& toWorld);
    float DistanceOf(const Bounds& bounds, const Matrix4& toWorld) const;

    const Camera& camera;
    PixelBox screen;
};

}  // namespace quor::gl
