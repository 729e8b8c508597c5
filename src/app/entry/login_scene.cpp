/*
 * Builds the scene in which a user picks a way into the app. The choice page lies at the back, and
 * the panels for login, registration and scanning are stacked over it on one canvas, each bound to
 * a handle of the same LogInScreen. The cards of the choice page only call methods of that screen,
 * which shows and hides the panels.
 */
#include "app/entry/entry_parts.h"
#include "app/entry/entry_scenes.h"
#include "app/screens/page_parts.h"

namespace quor {

using namespace kit;
using namespace theme;

namespace {

// Each card leads to one method of the screen: scanning, login, registration or the demo. Only the
// scan card is also bound to a handle, so the screen can reach it later.
void Ways(Node page, LogInScreen& screen) {
    const Node scan = LinkCard(page, "qr_code_scanner", "ONBOARDING_SCAN", "ONBOARDING_SCAN_TEXT");
    OnTap(scan.As("scanButton", screen.scanButton), screen, [&screen] { screen.OnScan(); });
    OnTap(LinkCard(page, "login", "LOGIN", "ONBOARDING_LOGIN_TEXT").Named("showLoginButton"), screen,
          [&screen] { screen.ShowLogin(); });
    OnTap(LinkCard(page, "person_add", "ONBOARDING_REGISTER", "ONBOARDING_REGISTER_TEXT")
              .Named("showRegisterButton"),
          screen, [&screen] { screen.ShowRegister(); });
    OnTap(LinkCard(page, "auto_awesome", "ONBOARDING_DEMO", "ONBOARDING_DEMO_TEXT").Named("demoButton"),
          screen, [&screen] { screen.LoadDemo(); });
}

// The page stays in place beneath the panels. Its list holds the headline, the cards and the
// switch, so that all of them can be reached by scrolling on a low screen.
void ChoicePage(Node canvas, LogInScreen& screen) {
    const Node choice = Screen(canvas, "Choice");
    const Node bar = AppBar(choice).Padding({kSpaceL + kSpaceXS, 0, kSpaceS, 0}).Spacing(kSpaceM);
    Logo(bar, kSpaceXXL);
    AppBarTitle(bar, "APP_NAME");
    // Leaves with the project that the app has.
    OnTap(IconButton(bar, "close").Named("continueButton"), screen, [&screen] { screen.LoadMain(); });

    const Node page = ScrollList(choice).content.MaxWidth(kDialogWidth);
    const Node head = Column(page, kSpaceS).Padding({kSpaceXS, kSpaceS});
    Localized(head, "ONBOARDING_HEADLINE", kDisplay);
    Localized(head, "ONBOARDING_TEXT", kBody, kTextMuted).As("introUiControls", screen.introUiControls);
    Ways(page, screen);

    const Node remember = SwitchRow(page, "ONBOARDING_REMEMBER").Padding({kSpaceXS, 0});
    // As() fills the handle and returns the row, whose text is then muted. The listener below
    // needs the handle to be set.
    remember.As("showIntroNextTimeToggle", screen.showIntroNextTimeToggle).Get<Text>().color = kTextMuted;
    screen.showIntroNextTimeToggle->onValueChanged.Add(
        screen, [&screen](bool on) { screen.OnShowIntroNextTimeButtonClicked(on); });
}

}  // namespace

void BuildLoginScene(Scene& scene, const Options& options) {
    const Node canvas = EntryCanvas(scene, "LogInScreen");
    auto& screen = canvas->AddComponent<LogInScreen>();
    // Both trial options are set before the panels are built, because BuildLoginPanel reads
    // `trialCMS` to decide on its last button.
    screen.trialHost = options.trialHost;
    screen.trialCMS = options.trialCms;

    // From back to front.
    ChoicePage(canvas, screen);
    BuildLoginPanel(canvas, screen);
    BuildRegisterPanels(canvas, screen);
    BuildScanView(canvas, screen);
    // After the panels, so that the note covers whichever of them is open when the app leaves for
    // the main scene.
    OpeningNote(canvas).As("leavingNote", screen.leavingNote);
    // Last, so that it fades everything else, in the colour of the background.
    FadeOverlay(canvas, screen, kBackground);
}

}  // namespace quor
