/*
 * Shows the scene root's current entry under a helper object that carries the tilt and scale for
 * the marker. Display applies both, while the table/wall toggle changes the stored preference and
 * tilts at once, also during a display. Init has to come first, as it supplies the scene root and
 * prepares the content display.
 */
#include "tracking/marker_tracker.h"

#include "display/content_entry_display.h"
#include "platform/engine/engine.h"
#include "scene/hello_ar_core.h"
#include "tracking/dynamic_data_set_loader.h"
#include "ui/screens/marker_tracker_gui.h"
#include "ui/screens/ui_controller.h"

namespace quor {
namespace {

// The preference that exists while markers are taken to hang on a wall.
constexpr const char* kWallModePreference = "ANGLE_TOGGLE_STATE";

}  // namespace

void MarkerTracker::Init(HelloARCore& root) {
    gameObject().SetActive(true);
    helloARCore = root;
    contentEntryDisplay->Initialize(root);
}

void MarkerTracker::Display() {
    Tilt();
    contentEntryDisplay->StartDisplaying(helloARCore->currentContentEntry);
    // Scales content with the marker: a target at three times kTargetScale gives the helper a
    // scale of 3.
    tableWallToggleHelper->transform().SetLocalScale(imageTarget->transform().LocalScale() /
                                                     DynamicDataSetLoader::kTargetScale);
}

void MarkerTracker::StopDisplaying() {
    contentEntryDisplay->StopDisplaying();
}

bool MarkerTracker::SeesMarker() const {
    return !tableWallToggleHelper->IsHiddenInHierarchy();
}

bool MarkerTracker::IsWallMode() {
    // The presence of the key is the setting; its value is not read. So the toggle deletes the key
    // for table mode and may store any number for wall mode.
    return Engine::Current().preferences.HasKey(kWallModePreference);
}

void MarkerTracker::OnTableWallModeToggle() {
    Preferences& preferences = Engine::Current().preferences;
    if (IsWallMode()) {
        preferences.DeleteKey(kWallModePreference);
    } else {
        preferences.SetInt(kWallModePreference, 1);
    }
    // The tilt and the button sprite follow the stored choice, so both are refreshed after it has
    // changed.
    Tilt();
    helloARCore->uiController->markerTrackerGUI->UpdateTableWallModeButtonSprite();
}

void MarkerTracker::Tilt() {
    tableWallToggleHelper->transform().SetLocalEulerAngles({IsWallMode() ? 90 : 0, 0, 0});
}

void MarkerTracker::OnFlashToggle() {
    helloARCore->ToggleFlash();
    helloARCore->uiController->markerTrackerGUI->UpdateFlashButtonSprite();
}

}  // namespace quor
