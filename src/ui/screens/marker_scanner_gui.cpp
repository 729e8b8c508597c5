#include "ui/screens/marker_scanner_gui.h"

#include "scene/hello_ar_core.h"

namespace quor {

void MarkerScannerGUI::InitControls() {
    flashButton->gameObject().SetActive(false);
    WirePerScreenMenu();
    ContentSelectorBaseGUI::InitControls();
    UpdateFlashButtonSprite();
}

void MarkerScannerGUI::UpdateFlashButtonSprite() {
    ShowFlashState(Root().currentFlashState);
}

}  // namespace quor
