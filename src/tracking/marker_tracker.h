#pragma once

#include "platform/engine/component.h"

namespace quor {

class ContentEntryDisplay;
class HelloARCore;

// The marker-tracker mode: shows the scene's current entry on the marker that the scanner found.
class MarkerTracker final : public Component {
public:
    void Init(HelloARCore& root);

    void Display();
    void StopDisplaying();
    // Whether the marker that the content hangs on is in view.
    bool SeesMarker() const;

    // Whether markers are taken to hang on a wall, or to lie on a table. The preferences keep the choice.
    static bool IsWallMode();
    void OnTableWallModeToggle();
    void OnFlashToggle();

    Handle<ContentEntryDisplay> contentEntryDisplay;
    Handle<GameObject> tableWallToggleHelper;  // above the display; it tips content up for a wall
    Handle<GameObject> imageTarget;            // its scale sets the helper's

private:
    void Tilt();

    Handle<HelloARCore> helloARCore;
};

}  // namespace quor
