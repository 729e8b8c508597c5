#include "app/screens/camera_parts.h"
#include "app/screens/screens.h"
#include "ui/screens/roamview_gui.h"

namespace quor {

using namespace kit;
using namespace theme;

RoamviewGUI& BuildRoamviewScreen(Node canvas) {
    const Node screen = CameraScreen(canvas, "RoamviewGUI");
    auto& gui = screen->AddComponent<RoamviewGUI>();
    ViewerBar(screen, gui);
    Spacer(screen);
    const Node controls = BottomControls(screen, anchor::kRight);
    GlassButton(controls, "filter_center_focus").Size(kRowHeight).As("focusButton", gui.focusButton);
    ActionButton(controls, "view_in_ar").Size(kRowHeight).As("groundplaneButton", gui.groundplaneButton);
    return gui;
}

}  // namespace quor
