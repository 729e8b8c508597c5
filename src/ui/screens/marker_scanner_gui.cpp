#include "ui/screens/marker_scanner_gui.h"

#include "scene/hello_ar_core.h"
#include "tracking/marker_scanner.h"

namespace quor {

void MarkerScannerGUI::InitControls() {
    OnClick(flashButton, [this] { Root().markerScanner->OnFlashToggle(); });
    flashButton->gameObject().SetActive(false);
    WirePerScreenMenu();
    ContentSelectorBaseGUI::InitControls();
    UpdateFlashButtonSprite();
}

void MarkerScannerGUI::UpdateFlashButtonSprite() {
    ShowFlashState(Root().currentFlashState);
}

}  // namespace quor
