#pragma once

#include "platform/widgets/image.h"
#include "platform/widgets/toggle.h"
#include "ui/screens/entry_list_gui.h"

namespace quor {

// The archive's screen. While its location filter is on, the location scanner fills the list instead.
class ArchiveGUI final : public EntryListGUI {
public:
    static constexpr float kKnobTravel = 14;

    ArchiveGUI() : EntryListGUI(ContentSelector::ARCHIVE) {}

    // Switches the location filter off without a word to the modes, for a user who is leaving. True
    // when it was on.
    bool ResetLocationFilter();

    Prefab<CEGroupListItem> ceGroupListItemPrefab;
    Handle<Toggle> locationToggle;
    Handle<Image> toggleImage;  // the switch's knob; its parent has the background

private:
    void InitControls() override;
    void LocationScannerToggle(bool filterByLocation);
    void ShowFilterState(bool on);
};

}  // namespace quor
