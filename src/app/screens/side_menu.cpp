#include "app/screens/page_parts.h"
#include "app/screens/screens.h"
#include "ui/screens/side_menu_panel.h"

namespace quor {

using namespace kit;
using namespace theme;

namespace {

constexpr float kDrawerWidth = 288;

Node Entry(Node list, std::string icon, std::string id) {
    return ListRow(list, std::move(icon), std::move(id)).Height(kTouchTarget);
}

void Entries(Node list, SideMenuPanel& menu) {
    Entry(list, "home", "MAIN_MENU").As("mainMenuButton", menu.mainMenuButton);
    Entry(list, "center_focus_strong", "MARKER_SCANNER").As("markerScannerButton", menu.markerScannerButton);
    // It has no action: nearby content is a filter of the archive.
    Entry(list, "near_me", "NEARBY").As("locationScannerButton", menu.locationScannerButton).Hidden();
    Entry(list, "collections", "ARCHIVE").As("archiveButton", menu.archiveButton);
    Entry(list, "language", "LANGUAGE").As("languageButton", menu.languageButton);
    Entry(list, "help_outline", "HELP").As("helpButton", menu.helpButton);
    Divider(Column(list).Padding({kSpaceL, kSpaceS}));
    Entry(list, "gavel", "TERMS_OF_SERVICE").As("termsButton", menu.termsButton);
    Entry(list, "lock_outline", "PRIVACY_POLICY").As("privacyButton", menu.privacyButton);
    Entry(list, "info_outline", "IMPRINT").As("imprintButton", menu.imprintButton);
    Divider(Column(list).Padding({kSpaceL, kSpaceS}));
    Entry(list, "account_circle", "ACCOUNT").As("accountButton", menu.accountButton);
    Entry(list, "power_settings_new", "QUIT").As("quitButton", menu.quitButton);
}

}  // namespace

SideMenuPanel& BuildSideMenu(Node canvas) {
    const Node panel = Box(canvas).Named("SideMenuPanel");
    auto& menu = panel->AddComponent<SideMenuPanel>();
    menu.fadeValue = kScrim.a;
    Scrim(panel).As("blocker", menu.blocker);

    const Node drawer = Column(panel).Background(kSurface).As("selection", menu.selection);
    menu.selection->SetAnchors(anchor::kBottomLeft, anchor::kTopLeft);
    menu.selection->SetPivot(anchor::kLeft);
    menu.selection->SetSizeDelta({kDrawerWidth, 0});

    const Node head = Row(drawer, kSpaceM).Padding({kSpaceXL, kSpaceXL, kSpaceXL, kSpaceM});
    Logo(head, kTouchTarget);
    const Node names = Column(head).Grow();
    Localized(names, "APP_NAME", kHeadline);
    Localized(names, "", kCaption, kTextMuted).As("versionLabel", menu.versionLabel);

    const auto [view, list] = ScrollArea(drawer);
    view.Grow();
    Entries(list.Padding(kSpaceS).As("sideMenuPanelContent", menu.sideMenuPanelContent), menu);
    return menu;
}

}  // namespace quor
