#pragma once

#include <string>

#include "ui/panels/kit.h"
#include "ui/screens/screen_gui.h"
#include "ui/screens/screen_parts.h"

// What the screens over the camera or over content share. Touches pass through all but their controls.
namespace quor {

// Back button, title and menu button; without a `titleId` the title is the shown entry's name.
// Buttons added to the returned row stand before the menu button.
kit::Node ViewerBar(kit::Node screen, ScreenGUI& gui, const std::string& titleId = {});

void FlashButton(kit::Node actions, WithFlashButton& gui);

// A column for messages, below the bar. It has one already, for a camera that gives no picture.
kit::Node CameraMessages(kit::Node screen);
// An icon and a short text on glass.
kit::Node Hint(kit::Node parent, std::string icon, std::string id, Color color = theme::kAccent);

// The row of controls at the bottom edge.
kit::Node BottomControls(kit::Node screen, Vector2 alignment);

}  // namespace quor
