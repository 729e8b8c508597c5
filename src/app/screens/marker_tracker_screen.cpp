/*
 * Builds the marker tracker's page: the shared camera screen with its bar and flash button, a hint
 * among the messages, and one glass button at the lower right.
 */
#include "app/screens/camera_parts.h"
#include "app/screens/screens.h"
#include "ui/screens/marker_tracker_gui.h"

namespace quor {

using namespace kit;
using namespace theme;

MarkerTrackerGUI& BuildMarkerTrackerScreen(Node canvas) {
    const Node screen = CameraScreen(canvas, "MarkerTrackerGUI");
    auto& gui = screen->AddComponent<MarkerTrackerGUI>();
    FlashButton(ViewerBar(screen, gui), gui);
    Hint(CameraMessages(screen), "center_focus_strong", "MARKER_LOST_HINT").As("lostHint", gui.lostHint);
    Spacer(screen);
    // One node is bound under two names, so the GUI reaches both the button and its picture.
    GlassButton(BottomControls(screen, anchor::kRight), gui.tableModeSprite)
        .Size(kRowHeight)
        .As("tableWallModeButton", gui.tableWallModeButton)
        .As("modeImage", gui.modeImage);
    return gui;
}

}  // namespace quor
