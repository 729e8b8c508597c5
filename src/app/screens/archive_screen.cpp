/*
 * Builds the archive page: a bar, a scrolling page with the location filter and the entries, and
 * the viewer menu. The builders put the widgets they make into the fields of ArchiveGUI, which
 * works with them from then on.
 */
#include "app/screens/list_items.h"
#include "app/screens/page_parts.h"
#include "app/screens/screens.h"
#include "ui/screens/archive/archive_gui.h"

namespace quor {

using namespace kit;
using namespace theme;

namespace {

constexpr float kKnobSize = 20;
constexpr float kTrackHeight = 26;

void LocationFilter(Node page, ArchiveGUI& gui) {
    const Node row = Row(page, kSpaceM).Height(kTouchTarget).Padding({kSpaceL, 0});
    row.Background(Color::Clear(), kRadiusM)->AddComponent<Toggle>().pressColor = kPress;
    row.As("locationToggle", gui.locationToggle);
    Symbol(row, "near_me", kTextMuted, 20);
    Localized(row, "LOCATION_FILTER").Lines(1).Grow();
    // The track is longer than it is high by exactly the knob's travel. The knob starts half the
    // travel left of the middle, so at either end it keeps (26 - 20) / 2 = 3 units to the edge.
    const Node track =
        Box(row).Named("Track").Width(kTrackHeight + ArchiveGUI::kKnobTravel).Height(kTrackHeight);
    Box(track.Background(Color::White(), kRound))
        .Pin(anchor::kCenter, Vector2(kKnobSize), {-ArchiveGUI::kKnobTravel / 2, 0})
        .Background(kSurfaceHigh, kRound)
        .As("toggleImage", gui.toggleImage);
}

}  // namespace

ArchiveGUI& BuildArchiveScreen(Node canvas) {
    const Node screen = Screen(canvas, "ArchiveGUI");
    auto& gui = screen->AddComponent<ArchiveGUI>();
    gui.ceGroupListItemPrefab = BuildGroupItem;
    const Node actions = PageBar(screen, gui, "ARCHIVE");
    const ScrollParts page = ScrollList(screen);
    // Goes into the page before the entries, so that the filter stands above them.
    LocationFilter(page.content.Spacing(kSpaceS), gui);
    EntryList(page, gui);
    ViewerMenu(screen, actions, gui);
    // Uses a field that the builders above have to fill, so it stays after them.
    gui.perScreenMenuButton->gameObject().SetActive(false);  // the archive gives it no action
    return gui;
}

}  // namespace quor
