/*
 * Builds the menu that offers the actions for an archive entry: a scrim over the page and a bottom
 * sheet with a row for each action. The rows are bound to the fields of CEContextMenuPanel, which
 * decides what they do.
 */
#include "app/screens/screens.h"
#include "ui/screens/archive/ce_context_menu_panel.h"

namespace quor {

using namespace kit;
using namespace theme;

CEContextMenuPanel& BuildContextMenu(Node canvas) {
    const Node layer = Layer(canvas, "CEContextMenuPanel");
    auto& menu = layer->AddComponent<CEContextMenuPanel>();
    // Made before the sheet, so that it lies behind it and the rows stay within reach.
    Scrim(layer).As("blockButton", menu.blockButton);

    const Node sheet = BottomSheet(layer);
    ListRow(sheet, "play_arrow", "ENTRY_PLAY", kAccent).As("playButton", menu.playButton);
    ListRow(sheet, "info_outline", "ENTRY_DETAILS").As("detailButton", menu.detailButton);
    ListRow(sheet, "file_download", "ENTRY_DOWNLOAD").As("downloadButton", menu.downloadButton);
    ListRow(sheet, "refresh", "ENTRY_REFRESH").As("refreshButton", menu.refreshButton);
    ListRow(sheet, "cloud_off", "ENTRY_CLEAR_DATA").As("clearDataButton", menu.clearDataButton);
    ListRow(sheet, "delete", "ENTRY_REMOVE", kError).As("removeButton", menu.removeButton);
    return menu;
}

}  // namespace quor
