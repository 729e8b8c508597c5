/*
 * Builds the screen for placing content on the floor: bar and messages at the top, controls at the
 * bottom right. All state lies in GroundPlaneTrackerGUI, whose fields are bound here.
 */
#include "app/screens/camera_parts.h"
#include "app/screens/screens.h"
#include "ui/screens/ground_plane_tracker_gui.h"

namespace quor {

using namespace kit;
using namespace theme;

GroundPlaneTrackerGUI& BuildGroundPlaneScreen(Node canvas) {
    const Node screen = CameraScreen(canvas, "GroundPlaneTrackerGUI");
    auto& gui = screen->AddComponent<GroundPlaneTrackerGUI>();
    // Without a title id the bar shows the entry's name. The row that it returns takes the flash
    // button.
    FlashButton(ViewerBar(screen, gui), gui);
    const Node messages = CameraMessages(screen);
    // Has no text of its own: the screen writes the error into errorTextLabel and shows it through
    // errorPanel.
    Hint(messages, "error_outline", "", kError)
        .As("errorPanel", gui.errorPanel)
        .As("errorTextLabel", gui.errorTextLabel);
    Hint(messages, "touch_app", "GROUND_HINT").As("placingHint", gui.placingHint);
    Spacer(screen);

    const Node controls = BottomControls(screen, anchor::kRight);
    GlassButton(controls, "3d_rotation").Size(kRowHeight).As("roamviewButton", gui.roamviewButton);
    GlassButton(controls, "open_with").Size(kRowHeight).As("placeButton", gui.placeButton);
    ActionButton(controls, "check").Size(kRowHeight).As("placeDoneButton", gui.placeDoneButton);
    return gui;
}

}  // namespace quor
