/*
 * Changes object hierarchies in place, recursively for colliders and one level deep for moving and
 * clearing, and computes the overlap of two rectangles.
 */
#include "display/toolkit/tools_3d.h"

#include "platform/engine/collider.h"
#include "platform/engine/game_object.h"
#include "platform/engine/renderer.h"

namespace quor::Tools3D {

void addProperCollider(GameObject& object) {
    for (GameObject* child : object.Children()) {
        if (child->name.find("_COL") != std::string::npos) {
            // A MeshCollider that is already there is kept, so a second call adds no other.
            // Without a mesh the new collider gets a null hull.
            if (!child->GetComponent<MeshCollider>()) {
                const auto* filter = child->GetComponent<MeshFilter>();
                const Mesh* mesh = filter ? filter->sharedMesh.get() : nullptr;
                child->AddComponent<MeshCollider>(mesh ? MeshCollider::ConvexHullOf(*mesh) : nullptr);
            }
            if (auto* renderer = child->GetComponent<MeshRenderer>()) renderer->SetEnabled(false);
        }
        // The search goes on below a child whether or not its name matched. The name of the object
        // first passed in is not tested.
        addProperCollider(*child);
    }
}

void SetPositionWithoutMovingChildren(GameObject& object, Vector3 position) {
    // The shift must be taken before the object moves, or it would be zero.
    const Vector3 shift = position - object.transform().Position();
    object.transform().SetPosition(position);
    // The children were carried along with their parent and are put back here: a move from x = 2
    // to x = 5 takes them 3 along and 3 back.
    for (GameObject* child : object.Children()) child->transform().Translate(-shift, Space::World);
}

GameObject& Clear(GameObject& object) {
    for (GameObject* child : object.Children()) child->Destroy();
    return object;
}

GameObject& ClearInEditor(GameObject& object) {
    for (GameObject* child : object.Children()) {
        child->SetActive(false);
        // Destroy alone would leave the child under its parent until the end of the frame.
        child->SetParent(nullptr);
        child->Destroy();
    }
    return object;
}

bool Intersects(const Rect& r1, const Rect& r2, Rect& area) {
    const Vector2 low = glm::max(r1.position, r2.position), high = glm::min(r1.Max(), r2.Max());
    // The comparisons are strict, so rectangles that merely share an edge do not overlap. Spans of
    // 0 to 2 and 1 to 3 overlap from 1 to 2.
    const bool overlap = r2.Max().x > r1.position.x && r2.position.x < r1.Max().x &&
                         r2.Max().y > r1.position.y && r2.position.y < r1.Max().y;
    area = overlap ? Rect{low, glm::max(high - low, Vector2(0))} : Rect();
    return overlap;
}

}  // namespace quor::Tools3D
