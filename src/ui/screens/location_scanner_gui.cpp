#include "ui/screens/location_scanner_gui.h"

namespace quor {

void LocationScannerGUI::InitControls() {
    HideErrorPanel();
    WirePerScreenMenu();
    EntryListGUI::InitControls();
}

}  // namespace quor
