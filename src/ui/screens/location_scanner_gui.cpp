#include "ui/screens/location_scanner_gui.h"

#include "scene/hello_ar_core.h"
#include "tracking/location_scanner.h"

namespace quor {

void LocationScannerGUI::InitControls() {
    HideErrorPanel();
    const auto scan = [scanner = Root().locationScanner] { scanner->StartScanning(); };
    OnClick(refreshButton, scan);
    scrollViewHelper->Init(scan);
    WirePerScreenMenu();
    EntryListGUI::InitControls();
}

}  // namespace quor
