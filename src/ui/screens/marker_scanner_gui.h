#pragma once

#include "ui/screens/content_selector_base_gui.h"
#include "ui/screens/screen_parts.h"

namespace quor {

class MarkerScannerGUI final : public ContentSelectorBaseGUI, public WithFlashButton {
public:
    MarkerScannerGUI() : ContentSelectorBaseGUI(ContentSelector::MARKER_SCANNER) {}

    void UpdateFlashButtonSprite();

private:
    void InitControls() override;
};

}  // namespace quor
