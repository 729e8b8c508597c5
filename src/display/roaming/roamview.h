#pragma once

#include "display/display_host.h"

namespace quor {

class ContentEntryDisplay;

// The mode that shows the scene root's current entry without tracking, under the orbit camera.
class Roamview final : public Component {
public:
    void Init(DisplayHost& root);
    void StartDisplaying();
    void StopDisplaying();
    // Fits the camera to the content again, from the next preset view.
    void ResetCamera();

    Handle<ContentEntryDisplay> contentEntryDisplay;

private:
    Handle<DisplayHost> helloARCore;
    bool initialized = false;
};

}  // namespace quor
