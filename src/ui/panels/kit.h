#pragma once

// Styled builders, with which the code of a screen reads like the screen:
//
//     const Node screen = Screen(canvas, "HelpGUI");
//     const Node bar = AppBar(screen);
//     IconButton(bar, "arrow_back").As("backButton", gui.backButton);
//     AppBarTitle(bar, "HELP");
//     const Node card = Card(ScrollList(screen).content);
//     Localized(card, "HELP_TEXT", theme::kBody, theme::kTextMuted);
//
// Each adds one child to its parent. A parameter named `id` is a localisation id; one that has no
// translation shows as it is.
#include "ui/panels/kit/containers.h"
#include "ui/panels/kit/controls.h"
#include "ui/panels/kit/elements.h"
