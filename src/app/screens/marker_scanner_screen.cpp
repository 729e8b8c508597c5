/*
 * Builds the marker scanner's page on the shared camera screen, from the title bar down to the
 * hint and the menu of viewers. The GUI component comes first, since the helpers called after it
 * take it as an argument.
 */
#include "app/screens/camera_parts.h"
#include "app/screens/page_parts.h"
#include "app/screens/screens.h"
#include "platform/widgets/mask.h"
#include "ui/screens/marker_scanner_gui.h"

namespace quor {

using namespace kit;
using namespace theme;

namespace {

constexpr Vector2 kViewfinderSize{248, 248};
constexpr Vector2 kCornerSize{48, 48};

// Four windows onto the corners of a rounded frame.
void Viewfinder(Node area) {
    const Node viewfinder = Box(area).Named("Viewfinder").Pin(anchor::kCenter, kViewfinderSize);
    for (const Vector2& corner :
         {anchor::kTopLeft, anchor::kTopRight, anchor::kBottomLeft, anchor::kBottomRight}) {
        // Each window is 48 square and masks a whole 248 frame pinned to the same corner, so the
        // four frames coincide and only their corners show. Along each side that leaves a gap of
        // 248 - 2 * 48 = 152.
        const Node window = Box(viewfinder).Pin(corner, kCornerSize);
        window->AddComponent<RectMask>();
        Box(window)
            .Pin(corner, kViewfinderSize)
            .Background(Color::Clear(), kRadiusL)
            .Border(kAccent, 4)
            .PassTouches();
    }
}

}  // namespace

MarkerScannerGUI& BuildMarkerScannerScreen(Node canvas) {
    const Node screen = CameraScreen(canvas, "MarkerScannerGUI");
    auto& gui = screen->AddComponent<MarkerScannerGUI>();
    const Node actions = ViewerBar(screen, gui, "SCANNER_TITLE");
    FlashButton(actions, gui);
    CameraMessages(screen);
    Viewfinder(Spacer(screen));
    Hint(BottomControls(screen, anchor::kCenter), "center_focus_strong", "SCANNER_HINT");
    ViewerMenu(screen, actions, gui);
    // Must follow ViewerMenu, which binds this button.
    Node(gui.perScreenMenuButton->gameObject()).Background(kGlass, kRound).Border(kPress);
    return gui;
}

}  // namespace quor
