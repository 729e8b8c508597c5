#include "app/screens/camera_parts.h"
#include "app/screens/screens.h"
#include "ui/screens/roamview_gui.h"

namespace quor {

using namespace kit;
using namespace theme;

RoamviewGUI& BuildRoamviewScreen(Node canvas) {
    const Node screen = CameraScreen(canvas, "RoamviewGUI");
    auto& gui = screen->AddComponent<RoamviewGUI>();
    // All in the bar: videos and documents have their own controls at the bottom.
    const Node actions = ViewerBar(screen, gui);
    GlassButton(actions, "filter_center_focus").As("focusButton", gui.focusButton);
    IconButton(actions, "view_in_ar", kOnAccent)
        .Background(kAccent, kRound)
        .As("groundplaneButton", gui.groundplaneButton);
    return gui;
}

}  // namespace quor
