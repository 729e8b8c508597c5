#pragma once

#include "ui/screens/entry_list_gui.h"

namespace quor {

// No control leads here: the location search shows its results on the archive screen.
class LocationScannerGUI final : public EntryListGUI {
public:
    LocationScannerGUI() : EntryListGUI(ContentSelector::LOCATION_SCANNER) {}

    Handle<Button> refreshButton;

private:
    void InitControls() override;
};

}  // namespace quor
