/*
 * Builds the help page as a list of cards, one for each topic, with a tutorial button at the end
 * that starts hidden.
 */
#include "app/screens/page_parts.h"
#include "app/screens/screens.h"
#include "ui/screens/information_screens.h"

namespace quor {

using namespace kit;
using namespace theme;

namespace {

// One id stands for two texts: "HELP_SCAN" looks up "HELP_SCAN_HEADLINE" and "HELP_SCAN_TEXT". A
// new topic needs both in the localization.
void Topic(Node page, std::string icon, const std::string& id) {
    const Node card = Card(page);
    const Node head = Row(card, kSpaceM);
    Badge(head, std::move(icon), 40);
    Localized(head, id + "_HEADLINE", kTitle).Grow();
    Localized(card, id + "_TEXT", kBody, kTextMuted);
}

}  // namespace

HelpGUI& BuildHelpScreen(Node canvas) {
    const Node screen = Screen(canvas, "HelpGUI");
    auto& gui = screen->AddComponent<HelpGUI>();
    PageBar(screen, gui, "HELP");
    const Node page = ScrollList(screen).content;
    Topic(page, "center_focus_strong", "HELP_SCAN");
    Topic(page, "collections", "HELP_ARCHIVE");
    Topic(page, "3d_rotation", "HELP_VIEW");
    Topic(page, "view_in_ar", "HELP_GROUND");
    Topic(page, "near_me", "HELP_NEARBY");
    Topic(page, "mouse", "HELP_COMPUTER");
    TonalButton(page, "TUTORIAL").As("tutorialButton", gui.tutorialButton).Hidden();
    return gui;
}

}  // namespace quor
