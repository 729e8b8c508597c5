/*
 * Builds the page of content nearby: a bar with a refresh button, the list of entries and the
 * viewer menu.
 */
#include "app/screens/page_parts.h"
#include "app/screens/screens.h"
#include "ui/language/localization_text.h"
#include "ui/screens/location_scanner_gui.h"

namespace quor {

using namespace kit;
using namespace theme;

LocationScannerGUI& BuildLocationScannerScreen(Node canvas) {
    const Node screen = Screen(canvas, "LocationScannerGUI");
    auto& gui = screen->AddComponent<LocationScannerGUI>();
    const Node actions = PageBar(screen, gui, "NEARBY");
    IconButton(actions, "refresh").As("refreshButton", gui.refreshButton);
    EntryList(ScrollList(screen), gui);
    // noEntryNote must be filled by now, so this stays after EntryList. The added component gives
    // the note its localized text.
    gui.noEntryNote->gameObject().AddComponent<LocalizationText>("NO_CONTENT_AVAILABLE");
    ViewerMenu(screen, actions, gui);
    return gui;
}

}  // namespace quor
