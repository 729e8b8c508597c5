#pragma once

#include "platform/core/geometry.h"
#include "platform/engine/game_object.h"

// Both boxes are in the world and always contain its origin.
namespace quor::GameObjectExtension {

// Around the renderers of the object and its active descendants.
Bounds GetBounds(const GameObject& object);
// Around the renderers of the object and all its descendants, but for turntables.
Bounds GetBoundsFiltered(const GameObject& object);

template <class T>
T& GetOrAddComponent(GameObject& object) {
    return object.GetOrAddComponent<T>();
}

}  // namespace quor::GameObjectExtension
