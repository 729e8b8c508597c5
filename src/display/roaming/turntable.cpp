#include "display/roaming/turntable.h"

#include "display/framing.h"
#include "platform/core/errors.h"
#include "platform/core/log.h"
#include "platform/engine/game_object.h"
#include "platform/engine/renderer.h"

namespace quor {

void Turntable::Init(DisplayHost& root) {
    helloARCore = root;
    gameObject().SetParent(&*spawnedAssetViews);
    transform().SetLocalScale(Vector3(1));
    gameObject().SetActive(true);
    if (IsActiveAndEnabled()) OnEnable();  // it may have been on before it knew the scene root
    const auto* renderer = gameObject().GetComponent<Renderer>();
    if (!renderer) return LogError("Turntable: No Renderer found!");
    ownBounds = renderer->WorldBounds();
    initialized = true;
}

void Turntable::OnEnable() {
    if (helloARCore && boundsHandler == 0)
        boundsHandler = helloARCore->getBoundsEvent.Add(*this, [this](const Bounds& bounds) { Fit(bounds); });
}

void Turntable::OnDisable() {
    if (helloARCore) helloARCore->getBoundsEvent.Remove(std::exchange(boundsHandler, 0));
}

void Turntable::Fit(const Bounds& bounds) {
    if (!initialized) return;
    const int axis = bounds.Size().x > bounds.Size().z ? 0 : 2;
    const float parentScale = Require(spawnedAssetViews->Parent()).transform().LocalScale()[axis];
    transform().SetLocalScale(Vector3(bounds.Size()[axis] / ownBounds.Size()[axis] / parentScale));
    // Under the middle of the box, where the orbit camera looks.
    transform().SetPosition(
        {bounds.Center().x, bounds.Center().y - 1.05f * bounds.Extents().y, bounds.Center().z});
}

void Turntable::DrawOutline(const Bounds& bounds) {
    if (!lineRenderer) lineRenderer = gameObject().AddComponent<LineRenderer>();
    lineRenderer->color = Color::Rgb(0x00FF00);
    lineRenderer->width = 0.005f * LargestSize(bounds);
    lineRenderer->positions.clear();
    // One stroke over all twelve edges; a corner's bits say where it is high in x, y and z.
    for (const int corner : {0, 1, 5, 4, 0, 2, 3, 1, 3, 7, 5, 7, 6, 4, 6, 2}) {
        lineRenderer->positions.push_back(
            glm::mix(bounds.min, bounds.max, glm::bvec3(corner & 1, corner & 2, corner & 4)));
    }
}

}  // namespace quor
