#include "ui/screens/entry_list_gui.h"

namespace quor {

void EntryListGUI::Show(BlendMode mode) {
    HideErrorPanel();
    ClosePerScreenMenu();
    ContentSelectorBaseGUI::Show(mode);
}

}  // namespace quor
