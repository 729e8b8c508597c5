/*
 * Gathers what one camera sees into a sorted list of draws. The constructor hands each renderer
 * and canvas to an Add, which drops what CameraSees or Include rejects and pushes items for the
 * rest. Include and DistanceOf read `toView` and `projection`, so both must be set before the
 * first Add. Include also widens `area` as a side effect, so it should be asked only about things
 * that are otherwise fit to draw. Items point at canvases, meshes and textures they do not own, so
 * the view must not outlive those.
 */
#include "backends/gl/scene_view.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "platform/engine/camera.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/enabled_set.h"
#include "platform/engine/mesh.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scene.h"

namespace quor::gl {
namespace {

template <class Vertices>
Bounds BoundsOf(const Vertices& vertices) {
    // Without vertices the box below would stay inside out, its low corner at the greatest float.
    if (vertices.empty()) return {};
    Bounds bounds{Vector3(std::numeric_limits<float>::max()), Vector3(std::numeric_limits<float>::lowest())};
    for (const auto& vertex : vertices) bounds.Encapsulate(vertex.position);
    return bounds;
}

// One quad for each stretch of the line, turned towards the eye.
std::shared_ptr<Mesh> BandOf(const LineRenderer& line, Vector3 eye) {
    auto band = std::make_shared<Mesh>();
    auto& indices = band->subMeshes.emplace_back();
    for (std::size_t i = 1; i < line.positions.size(); ++i) {
        const Vector3 from = line.positions[i - 1], to = line.positions[i];
        // The cross product is at right angles to both the line and the sight line, so the quad
        // faces the eye. A width of 0.2 puts its edges 0.1 to either side.
        const Vector3 side = glm::normalize(glm::cross(to - from, eye - from)) * line.width * 0.5f;
        // A stretch of no length, or one that points straight at the eye, has a zero cross
        // product, which normalises to NaN.
        if (!IsFinite(side)) continue;
        const auto first = static_cast<std::uint32_t>(band->positions.size());
        band->positions.insert(band->positions.end(), {from - side, from + side, to + side, to - side});
        // Two triangles for each quad: the second quad starts at vertex 4 and gets 4, 5, 6 and 4,
        // 6, 7.
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    }
    return band;
}

PlacedMesh Place(const Renderer& renderer, Vector3 eye) {
    PlacedMesh placed{.toWorld = renderer.transform().LocalToWorld()};
    if (const auto* rigid = dynamic_cast<const MeshRenderer*>(&renderer)) {
        placed.mesh = rigid->GetMesh();
    } else if (const auto* line = dynamic_cast<const LineRenderer*>(&renderer)) {
        placed.madeForThisFrame = BandOf(*line, eye);
        placed.mesh = placed.madeForThisFrame.get();
        // The band is built from the line's positions and the eye, both in world space, so the
        // renderer's own transform must not be applied again.
        placed.toWorld = Matrix4(1);
    } else if (const auto* skin = dynamic_cast<const SkinnedMeshRenderer*>(&renderer)) {
        const Mesh* mesh = placed.mesh = skin->sharedMesh.get();
        // A skin that lacks bones or weights is drawn unposed, under its own transform.
        if (mesh && !skin->bones.empty() && !mesh->boneIndices.empty() && !mesh->boneWeights.empty()) {
            placed.posed = VerticesOf(*mesh, skin->BoneMatrices());
            placed.toWorld = Matrix4(1);
        }
    }
    // The mesh's own bounds do not follow the pose, so posed vertices are measured anew.
    if (placed.mesh) placed.bounds = placed.posed.empty() ? placed.mesh->GetBounds() : BoundsOf(placed.posed);
    return placed;
}

}  // namespace

SceneView::SceneView(const Camera& camera, DrawLists canvases, PixelBox screen)
    : toView(camera.WorldToView()), projection(camera.Projection()), camera(camera), screen(screen) {
    for (const Renderer* renderer : camera.scene().Shared<EnabledSet<Renderer>>().All()) Add(*renderer);
    for (const DrawList* canvas : canvases) Add(*canvas);
    // Opaque items come first, then the lower sorting order, then distance. For distances 2 and 5,
    // opaque keys are 2 and 5, so the near one leads; blended keys are -2 and -5, so the far one
    // leads. Ties keep the order in which they were added.
    std::ranges::stable_sort(items, {}, [](const ViewItem& item) {
        return std::tuple(item.IsBlended(), item.sortingOrder,
                          item.IsBlended() ? -item.distance : item.distance);
    });
}

bool CameraSees(const Camera& camera, const GameObject* object) {
    if (object && object->IsHiddenInHierarchy()) return false;
    // With a subject set, something that hangs on no object is out of sight.
    return !camera.subject || (object && object->IsChildOf(*camera.subject));
}

void SceneView::Add(const Renderer& renderer) {
    if (!CameraSees(camera, &renderer.gameObject())) return;
    // The items of all sub-meshes share this one placement, so a skin is posed once for each view.
    const auto placed = std::make_shared<const PlacedMesh>(Place(renderer, camera.transform().Position()));
    if (!placed->mesh || !Include(placed->bounds, placed->toWorld)) return;
    isSpatial = true;

    ViewItem item{.placed = placed, .distance = DistanceOf(placed->bounds, placed->toWorld)};
    if (const auto* line = dynamic_cast<const LineRenderer*>(&renderer)) {
        item.surface = {.color = line->color, .blendsOwnAlpha = line->color.a < 1, .doubleSided = true};
        items.push_back(item);
        return;
    }
    const auto& materials = renderer.sharedMaterials;
    // Sub-meshes and materials pair up by index and the surplus of either is not drawn: three
    // sub-meshes with two materials give at most two items.
    for (; item.subMesh < std::min(materials.size(), placed->mesh->subMeshes.size()); ++item.subMesh) {
        if (!materials[item.subMesh]) continue;
        item.surface = Surface::Of(*materials[item.subMesh]);
        items.push_back(item);
    }
}

void SceneView::Add(const DrawList& canvas) {
    if (canvas.overlay || canvas.batches.empty() || !CameraSees(camera, canvas.object)) return;
    if (canvas.camera && canvas.camera != &camera) return;
    const Bounds bounds = BoundsOf(canvas.vertices);
    if (!Include(bounds, canvas.matrix)) return;
    isSpatial |= !canvas.camera;
    items.push_back(
        {.canvas = &canvas, .sortingOrder = canvas.sortingOrder, .distance = DistanceOf({}, canvas.matrix)});
}

float SceneView::DistanceOf(const Bounds& bounds, const Matrix4& toWorld) const {
    const float distance = MultiplyPoint(toView * toWorld, bounds.Center()).z;
    // NaN compares false with everything, which would break the ordering that the sort relies on.
    return std::isnan(distance) ? 0 : distance;
}

bool SceneView::Include(const Bounds& bounds, const Matrix4& toWorld) {
    const Matrix4 toClip = projection * toView * toWorld;
    Vector2 low(std::numeric_limits<float>::max()), high = -low;
    int behind = 0;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of `corner` choose between min and max on each axis: 5 is binary 101, so it
        // takes max x, min y and max z.
        const Vector3 point =
            glm::mix(bounds.min, bounds.max, glm::bvec3(corner & 1, corner & 2, corner & 4));
        const Vector4 clip = toClip * Vector4(point, 1);
        if (!IsFinite(Vector3(clip)) || !std::isfinite(clip.w)) return false;
        // Dividing by a w that is not positive would mirror the point or blow it up, so such
        // corners are only counted.
        if (clip.w <= 0) {
            ++behind;
            continue;
        }
        // From -1..1 to pixels: 0.5 on a screen 800 wide is 1.5 * 0.5 * 800 = 600.
        const Vector2 pixel = (Vector2(clip) / clip.w + 1.0f) * 0.5f * Vector2(screen.max);
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    if (behind == 8) return false;
    // A box that reaches behind the eye has no bounded outline on screen, so it claims all of it.
    // Others get a pixel of margin on each side.
    const PixelBox box = behind > 0 ? screen : PixelBox::Covering(low - 1.0f, high + 1.0f, screen);
    if (box.Empty()) return false;
    // The first box replaces the empty area; later ones stretch it, so 10..20 and 40..50 make
    // 10..50.
    area = area.Empty() ? box : PixelBox{glm::min(area.min, box.min), glm::max(area.max, box.max)};
    return true;
}

}  // namespace quor::gl
