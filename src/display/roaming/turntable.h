#pragma once

#include "display/display_host.h"

namespace quor {

class LineRenderer;

// A disc under the shown content, as wide as its footprint. It does nothing before Init.
class Turntable final : public Component {
public:
    void Init(DisplayHost& root);
    // Goes under the middle of the box. Listens to the scene root's bounds event.
    void Fit(const Bounds& bounds);
    // For debugging: shows the edges of a box.
    void DrawOutline(const Bounds& bounds);

    Handle<GameObject> spawnedAssetViews;  // its parent from Init on

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<DisplayHost> helloARCore;
    bool initialized = false;
    Bounds ownBounds;
    Handle<LineRenderer> lineRenderer;
    HandlerId boundsHandler = 0;
};

}  // namespace quor
