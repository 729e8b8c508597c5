/*
 * Builds the start page of the app, with cards that lead to the scanner, the archive and the trial
 * markers, and a welcome dialog that lies hidden over it. The host of the trial CMS decides
 * whether the parts for the trial are offered. It is stored in the GUI before anything else is
 * built, because the dialog reads it from there.
 */
#include "app/screens/page_parts.h"
#include "app/screens/screens.h"
#include "ui/screens/main_menu_gui.h"

namespace quor {

using namespace kit;
using namespace theme;

namespace {

void Hero(Node page) {
    const Node hero = Column(page, kSpaceS).Named("Hero").Padding({kSpaceXS, kSpaceL, kSpaceXS, kSpaceM});
    Localized(hero, "MAIN_MENU_HEADLINE", kDisplay);
    Localized(hero, "MAIN_MENU_TEXT", kBody, kTextMuted);
}

// The app's main purpose stands out in the accent colour.
Node ScanCard(Node page) {
    // Returns the card unbound, so that the caller can tie it to its button field.
    const Node card = Row(page, kSpaceL).Padding({kSpaceL, kSpaceXL, kSpaceM, kSpaceXL});
    Badge(card, "center_focus_strong", kTouchTarget, kOnAccent);
    const Node texts = Column(card, 2).Grow();
    Localized(texts, "MARKER_SCANNER", kHeadline, kOnAccent);
    Localized(texts, "MARKER_SCANNER_TEXT", kCaption, kOnAccent);
    Symbol(card, "chevron_right", kOnAccent);
    return card.Background(kAccent, kRadiusM).Clickable(kPressOnAccent);
}

void WelcomePanel(Node screen, MainMenuGUI& gui) {
    // Fills the whole screen, so that while it is open the scrim covers the page behind the card.
    const Node panel = Box(screen).Fill().Background(kScrim).As("welcomePanel", gui.welcomePanel).Hidden();
    const Node card = DialogCard(panel);
    Badge(card, "check", kRowHeight);
    Localized(card, "WELCOME_HEADLINE", kHeadline).Align(anchor::kCenter);
    Localized(card, "WELCOME_TEXT", kBody, kTextMuted).Align(anchor::kCenter);
    Label(card, "", kLabel, kAccent).Align(anchor::kCenter).Lines(3).As("hostText", gui.hostText);
    // The host is shown literally, even if it contains characters of the markup.
    gui.hostText->SetRichText(false);
    Gap(card, 0);
    const Node close = FilledButton(card, "WELCOME_START").Named("welcomeCloseButton");
    // The lambda refers to the GUI, which is therefore also named as the owner of the listener.
    close.Get<Button>().onClick.Add(gui, [&gui] { gui.HideWelcome(); });
    // Without a host there is nothing to open, so the dialog ends with the start button. With one,
    // a second button for the CMS follows.
    if (gui.trialCmsHost.empty()) return;
    const Node open = TonalButton(card, "OPEN_CMS", "open_in_new").Named("openCMSButton");
    open.Get<Button>().onClick.Add(gui, [&gui] { gui.OpenCMS(); });
}

}  // namespace

MainMenuGUI& BuildMainMenuScreen(Node canvas, const std::string& trialCmsHost) {
    const Node screen = Screen(canvas, "MainMenuGUI");
    auto& gui = screen->AddComponent<MainMenuGUI>();
    // Has to precede WelcomePanel, which would otherwise find no host and leave out the CMS
    // button.
    gui.trialCmsHost = trialCmsHost;

    const Node bar = AppBar(screen).Padding({kSpaceL + kSpaceXS, 0, kSpaceS, 0}).Spacing(kSpaceM);
    Logo(bar, kSpaceXXL);
    AppBarTitle(bar, "APP_NAME");
    IconButton(bar, "menu").As("sideMenuButton", gui.sideMenuButton);

    const Node page = ScrollList(screen).content;
    Hero(page);
    ScanCard(page).As("markerScannerButton", gui.markerScannerButton);
    LinkCard(page, "collections", "ARCHIVE", "ARCHIVE_TEXT").As("archiveButton", gui.archiveButton);
    // Built even without a host, so that trialMarkersLinkButton is bound in either case; the card
    // is then just switched off.
    LinkCard(page, "add_to_photos", "TRIAL_MARKERS", "TRIAL_MARKERS_TEXT")
        .As("trialMarkersLinkButton", gui.trialMarkersLinkButton)
        ->SetActive(!trialCmsHost.empty());
    Localized(page, "", kCaption, kTextMuted)
        .Align(anchor::kCenter)
        .As("currentProjectLabel", gui.currentProjectLabel);
    // An empty column at the foot of the page, to be filled with news through newsListContent.
    Column(page).As("newsListContent", gui.newsListContent);

    // Comes last, so that the dialog lies above the bar and the page.
    WelcomePanel(screen, gui);
    return gui;
}

}  // namespace quor
