#pragma once

#include "platform/engine/component.h"

namespace quor {

class AnchorInputListener;
class ContentEntryDisplay;
class HelloARCore;
class PlaneFinder;

// The ground-plane mode: shows the scene's current entry where the user taps the floor. While
// placing, one finger turns it and two scale it. Its object also carries the GroundplaneService.
class GroundplaneTracker final : public Component {
public:
    void Init(HelloARCore& root);

    // Opens in placing mode, at scale 1; the content keeps its turn from the last visit.
    void StartDisplaying();
    void StopDisplaying();
    // Switches placing on or off.
    void SetPlaneFinderActive(bool value);
    void OnFlashToggle();

    Handle<ContentEntryDisplay> contentEntryDisplay;
    Handle<PlaneFinder> planeFinder;
    Handle<AnchorInputListener> anchorListener;
    Handle<GameObject> configureTransform;  // between the anchor and the display
    float speed = 2.5f;                     // degrees for each unit of the pointer axis
    float minScale = 0.0001f;

private:
    void Update() override;

    void HandleTouchInput();
    void AdjustRotation();
    void AdjustZoom(float value);

    Handle<HelloARCore> helloARCore;
    float currentScale = 1;
    bool initialized = false;
};

}  // namespace quor
