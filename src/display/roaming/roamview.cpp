/*
 * Connects the content display and the orbit camera to the scene root. Init must come first, since
 * starting and resetting go through the root it stores.
 */
#include "display/roaming/roamview.h"

#include "display/content_entry_display.h"
#include "display/roaming/roamview_cam_controller.h"
#include "platform/engine/game_object.h"

namespace quor {

void Roamview::Init(DisplayHost& root) {
    // Only the first call counts; a later root is ignored.
    if (initialized) return;
    gameObject().SetActive(true);
    helloARCore = root;
    contentEntryDisplay->Initialize(root);
    initialized = true;
}

void Roamview::StartDisplaying() {
    contentEntryDisplay->StartDisplaying(helloARCore->currentContentEntry);
}

void Roamview::StopDisplaying() {
    contentEntryDisplay->StopDisplaying();
}

void Roamview::ResetCamera() {
    helloARCore->roamviewCamController->Fit(contentEntryDisplay->CurrentBounds());
}

}  // namespace quor
