/*
 * Builds the drawer that slides over the main scene: a scrim, and on it a column with the logo,
 * the app's name, the version and a scrolling list of entries. The panel component is added first,
 * and each part is then bound to one of its handles. Entries and lines stand in the list in the
 * order of the calls that make them.
 */
#include "app/screens/page_parts.h"
#include "app/screens/screens.h"
#include "ui/screens/side_menu_panel.h"

namespace quor {

using namespace kit;
using namespace theme;

namespace {

constexpr float kDrawerWidth = 288;

void Entries(Node list, SideMenuPanel& menu) {
    SideMenuEntry(list, "home", "MAIN_MENU").As("mainMenuButton", menu.mainMenuButton);
    SideMenuEntry(list, "center_focus_strong", "MARKER_SCANNER")
        .As("markerScannerButton", menu.markerScannerButton);
    // It has no action: nearby content is a filter of the archive.
    SideMenuEntry(list, "near_me", "NEARBY").As("locationScannerButton", menu.locationScannerButton).Hidden();
    SideMenuEntry(list, "collections", "ARCHIVE").As("archiveButton", menu.archiveButton);
    SideMenuEntry(list, "language", "LANGUAGE").As("languageButton", menu.languageButton);
    SideMenuEntry(list, "help_outline", "HELP").As("helpButton", menu.helpButton);
    BuildSideMenuLine(list);
    SideMenuEntry(list, "gavel", "TERMS_OF_SERVICE").As("termsButton", menu.termsButton);
    SideMenuEntry(list, "lock_outline", "PRIVACY_POLICY").As("privacyButton", menu.privacyButton);
    SideMenuEntry(list, "info_outline", "IMPRINT").As("imprintButton", menu.imprintButton);
    BuildSideMenuLine(list);
    SideMenuEntry(list, "account_circle", "ACCOUNT").As("accountButton", menu.accountButton);
    SideMenuEntry(list, "power_settings_new", "QUIT").As("quitButton", menu.quitButton);
}

}  // namespace

Node SideMenuEntry(Node list, std::string icon, std::string id) {
    return ListRow(list, std::move(icon), std::move(id)).Height(kTouchTarget);
}

// Takes and returns the plain object rather than a node, while the padding around the divider
// belongs to the column that is returned.
GameObject& BuildSideMenuLine(GameObject& list) {
    const Node line = Column(list).Padding({kSpaceL, kSpaceXS});
    Divider(line);
    return line;
}

SideMenuPanel& BuildSideMenu(Node canvas) {
    const Node panel = Box(canvas).Named("SideMenuPanel");
    auto& menu = panel->AddComponent<SideMenuPanel>();
    // Fading ends at the scrim's own opacity, so the two have to come from the same colour.
    menu.fadeValue = kScrim.a;
    Scrim(panel).As("blocker", menu.blocker);

    const Node drawer = Column(panel).Background(kSurface).As("selection", menu.selection);
    // The anchors span the left edge from bottom to top. A size delta of 288 by 0 then means 288
    // wide and exactly as high as the panel, and the pivot on the left makes the drawer's position
    // that of its left edge. `selection` must be bound before this.
    menu.selection->SetAnchors(anchor::kBottomLeft, anchor::kTopLeft);
    menu.selection->SetPivot(anchor::kLeft);
    menu.selection->SetSizeDelta({kDrawerWidth, 0});

    const Node head = Row(drawer, kSpaceM).Padding({kSpaceXL, kSpaceL, kSpaceXL, kSpaceS});
    Logo(head, kTouchTarget);
    const Node names = Column(head).Grow();
    Localized(names, "APP_NAME", kHeadline);
    Localized(names, "", kCaption, kTextMuted).As("versionLabel", menu.versionLabel);

    const auto [view, list] = ScrollArea(drawer);
    // The list takes the height that the head leaves, and scrolls when its entries need more.
    view.Grow();
    Entries(list.Padding(kSpaceS).As("sideMenuPanelContent", menu.sideMenuPanelContent), menu);
    return menu;
}

}  // namespace quor
