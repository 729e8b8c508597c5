/*
 * Merges the world boxes of an object's renderers into one, beginning with an empty box at the
 * origin.
 */
#include "display/game_object_extension.h"

#include "display/roaming/turntable.h"
#include "platform/engine/renderer.h"

namespace quor::GameObjectExtension {

Bounds GetBounds(const GameObject& object) {
    Bounds bounds;
    for (const Renderer* renderer : object.GetComponentsInChildren<Renderer>())
        bounds.Encapsulate(renderer->WorldBounds());
    return bounds;
}

Bounds GetBoundsFiltered(const GameObject& object) {
    Bounds bounds;
    for (const Renderer* renderer : object.GetComponentsInChildren<Renderer>(Inactive::Include)) {
        // Only the renderer's own object is tested, so a renderer on a child of a turntable still
        // counts.
        if (!renderer->gameObject().GetComponent<Turntable>()) bounds.Encapsulate(renderer->WorldBounds());
    }
    return bounds;
}

}  // namespace quor::GameObjectExtension
