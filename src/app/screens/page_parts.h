#pragma once

#include <string>

#include "ui/panels/kit.h"
#include "ui/screens/entry_list_gui.h"

// What the screens without a camera share.
namespace quor {

// The app's mark.
kit::Node Logo(kit::Node parent, float side);

// Back button, title and menu button. Buttons added to the returned row stand before the menu button.
kit::Node PageBar(kit::Node screen, ScreenGUI& gui, std::string titleId);

// The error panel, the list and its note, into a scrolling page.
void EntryList(const kit::ScrollParts& page, EntryListGUI& gui);

// The menu of viewers over the screen, and the button for it among `actions`.
void ViewerMenu(kit::Node screen, kit::Node actions, ContentSelectorBaseGUI& gui);

}  // namespace quor
