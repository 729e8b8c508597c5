#pragma once

#include "platform/core/geometry.h"
#include "platform/engine/forward.h"

namespace quor::Tools3D {

// Every descendant with "_COL" in its name becomes a collider that is not drawn.
void addProperCollider(GameObject& object);

void SetPositionWithoutMovingChildren(GameObject& object, Vector3 position);

// Destroys all children. After Clear they are there until the end of the frame; ClearInEditor
// takes them away at once.
GameObject& Clear(GameObject& object);
GameObject& ClearInEditor(GameObject& object);

// `area` is what both cover, or the zero rectangle.
bool Intersects(const Rect& r1, const Rect& r2, Rect& area);

}  // namespace quor::Tools3D
