/*
 * Merges the world-space bounds of the mesh filters below the object into one box, from which the
 * center, the side offsets and the debug lines follow. CalcPositons starts the box over,
 * CalcPositionsFromBound widens it mesh by mesh, and onMeshBoundsChanged fires last, when the
 * results are set. Update measures before it draws, so the lines show the box as it is in that
 * frame.
 */
#include "display/toolkit/calc_mesh_bounds.h"

#include <cmath>
#include <limits>

#include "display/framing.h"
#include "platform/engine/collider.h"
#include "platform/engine/mesh.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scene.h"

namespace quor {
namespace {

// A scale of 0.01 or less on one axis is enough to fail, and a mirrored axis fails too, because
// the sign is kept.
bool IsLargeEnough(const Transform& pose) {
    const Vector3 scale = pose.LossyScale();
    return scale.x > 0.01f && scale.y > 0.01f && scale.z > 0.01f;
}

}  // namespace

bool CalcMeshBounds::IsMeshFilterEligible(const MeshFilter& filter) {
    return filter.sharedMesh && IsLargeEnough(filter.transform());
}

void CalcMeshBounds::CalcPositons() {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // The inverted box is a neutral start: the first min and max against it yield the first mesh's
    // own corners.
    box = {Vector3(kInfinity), Vector3(-kInfinity)};
    const auto filters = gameObject().GetComponentsInChildren<MeshFilter>(Inactive::Include);
    for (const MeshFilter* filter : filters) {
        if (IsMeshFilterEligible(*filter))
            CalcPositionsFromBound(filter->sharedMesh->GetBounds(), filter->transform(), -1);
    }
    // This asks for filters found, not for eligible ones, so filters that are all too small still
    // keep the colliders out.
    if (filters.empty()) {
        for (const Collider* collider : gameObject().GetComponentsInChildren<Collider>(Inactive::Include)) {
            if (IsLargeEnough(collider->transform())) box.Encapsulate(collider->transform().Position());
        }
    }
    const Vector3 position = transform().Position();
    // Still inverted means that nothing was added. The box then shrinks to the object's position
    // and both offsets become 0.
    if (box.min.x > box.max.x) box = {position, position};

    center = box.Center();
    // With the object at x = 1 and a box from x = 0 to 4, fOffsetLeft is 3 and fOffsetRight is 1.
    fOffsetLeft = std::abs(position.x - box.max.x);
    fOffsetRight = std::abs(position.x - box.min.x);
    onMeshBoundsChanged();
}

void CalcMeshBounds::CalcPositionsFromBound(const Bounds& bounds, const Transform& pose, float height) {
    Bounds placed = bounds.Transformed(pose.LocalToWorld());
    if (height >= 0) placed.max.y = height;
    box = {glm::min(box.min, placed.min), glm::max(box.max, placed.max)};
}

void CalcMeshBounds::DrawBox() const {
    GameObject& lines = scene().CreateObject("Debug lines");
    const auto draw = [&](Color color, std::vector<Vector3> points) {
        auto& line = lines.AddComponent<LineRenderer>();
        line.positions = std::move(points);
        line.color = color;
        line.width = 0.005f * LargestSize(box);
    };
    // The first corner is repeated to close the loop.
    draw(colorCaps,
         {v3FrontTopLeft(), v3FrontTopRight(), v3FrontBottomRight(), v3FrontBottomLeft(), v3FrontTopLeft()});
    draw(colorCaps,
         {v3BackTopLeft(), v3BackTopRight(), v3BackBottomRight(), v3BackBottomLeft(), v3BackTopLeft()});
    draw(colorBody, {v3FrontTopLeft(), v3BackTopLeft()});
    draw(colorBody, {v3FrontTopRight(), v3BackTopRight()});
    draw(colorBody, {v3FrontBottomRight(), v3BackBottomRight()});
    draw(colorBody, {v3FrontBottomLeft(), v3BackBottomLeft()});
    lines.Destroy();  // once this frame is drawn
}

void CalcMeshBounds::Update() {
    if (calculateEachFrame) CalcPositons();
    if (drawBounds) DrawBox();
}

}  // namespace quor
