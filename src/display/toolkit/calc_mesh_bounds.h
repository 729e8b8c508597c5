#pragma once

#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/core/geometry.h"
#include "platform/engine/component.h"

namespace quor {

class MeshFilter;

// The box, along the world's axes, around the meshes at and below its object; without any, around
// the positions of the colliders there. Left, bottom and front are the smallest x, y and z.
class CalcMeshBounds final : public Component {
public:
    // Runs when the component starts.
    void CalcPositons();
    // Widens the box by `bounds` as `pose` places it; a height from 0 up stands in for its top.
    void CalcPositionsFromBound(const Bounds& bounds, const Transform& pose, float height);
    // Shows the box's edges for this frame.
    void DrawBox() const;
    static bool IsMeshFilterEligible(const MeshFilter& filter);

    Vector3 v3FrontTopLeft() const { return {box.min.x, box.max.y, box.min.z}; }
    Vector3 v3FrontTopRight() const { return {box.max.x, box.max.y, box.min.z}; }
    Vector3 v3FrontBottomLeft() const { return box.min; }
    Vector3 v3FrontBottomRight() const { return {box.max.x, box.min.y, box.min.z}; }
    Vector3 v3BackTopLeft() const { return {box.min.x, box.max.y, box.max.z}; }
    Vector3 v3BackTopRight() const { return box.max; }
    Vector3 v3BackBottomLeft() const { return {box.min.x, box.min.y, box.max.z}; }
    Vector3 v3BackBottomRight() const { return {box.max.x, box.min.y, box.max.z}; }

    float Width() const { return box.Size().x; }
    float Height() const { return box.Size().y; }
    float Depth() const { return box.Size().z; }
    // From the object to the box's right side, and to its left side.
    float LeftOffset() const { return fOffsetLeft; }
    float RightOffset() const { return fOffsetRight; }

    bool drawBounds = false;
    bool calculateEachFrame = false;
    Color colorCaps = Color::Rgb(0x00FF00);
    Color colorBody = Color::Rgb(0xFFEB04);
    Vector3 center;
    Event<> onMeshBoundsChanged;

private:
    void Start() override { CalcPositons(); }
    void Update() override;

    Bounds box;
    float fOffsetLeft = 0;
    float fOffsetRight = 0;
};

}  // namespace quor
