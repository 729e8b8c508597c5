/*
 * Plays through what surrounds the archive: a puzzle, a hidden unlock, news, legal notes, links,
 * colours and the turntable. Options are set before the app starts, and StartOnline then waits
 * until no work is pending, so the checks see how its requests ended. Calling it again within a
 * test stands for a restart that keeps earlier progress and settings. The demo server is made to
 * fail, stall, recover or stop along the way, to show what the app does without its answers.
 */
#include "config/quor_client_handler.h"
#include "display/roaming/turntable.h"
#include "features/social_media_buttons.h"
#include "platform/core/errors.h"
#include "platform/engine/scene.h"
#include "platform/widgets/image.h"
#include "support/journey/main_scene_test.h"
#include "ui/panels/theme.h"
#include "ui/screens/branding/ci_feature.h"

namespace quor::test {
namespace {

using testing::ElementsAre;

class FeaturesJourney : public MainSceneTest {
protected:
    // Tall enough for the whole main menu and side menu.
    FeaturesJourney() { options.height = 1500; }

    // Also works with the server stopped, since requests that failed are no longer pending either.
    void StartOnline() {
        StartMain();
        app->RunUntil([this] { return app->engine().loop.PendingWork() == 0; }, "the features' requests");
    }
    void PlayMedia(const std::string& name) {
        ScrollTo("Media");
        // A tap on an open group would fold it again, so a visible entry of the group is taken as
        // the sign that it is open.
        if (!app->Shows("Aurora")) app->Tap("Media");  // unfolds the group
        Play(name);
    }
    void Taps(const std::string& what, int count) {
        while (count-- > 0) app->Tap(what);
    }
};

TEST_F(FeaturesJourney, SolvesAPuzzleAcrossARestart) {
    StartOnline();
    OpenArchive();
    PlayMedia("Night Sky Guide");
    app->Until("WiP");
    GoBack();
    PlayMedia("Aurora");
    // The note about progress goes by itself within two seconds, while the icon stays.
    app->Wait(2);
    EXPECT_FALSE(app->Shows("WiP"));
    EXPECT_TRUE(IsActive("menuNotificationIcon"));

    // The puzzle is solved by the third piece after this restart, so the first two must have been
    // stored.
    StartOnline();
    OpenArchive();
    PlayMedia("Lullaby");
    app->Until("WIN");
    Shot("puzzle-icon");
    app->Wait(2);
    Navigate("Puzzle");
    EXPECT_TRUE(app->Shows("You have solved this puzzle: An evening outside"));
    Shot("puzzle-panel");
    // Tapping beside the panel, like going back further down, closes it but leaves the icon in the
    // menu. Only OK clears that.
    app->Tap("puzzlePanelBlocker");
    EXPECT_FALSE(app->Shows("Puzzle solved!"));
    EXPECT_TRUE(IsActive("menuNotificationIcon"));
    Navigate("Puzzle");
    GoBack();
    EXPECT_FALSE(app->Shows("Puzzle solved!"));
    EXPECT_EQ(ui().CurrentState(), GUIState::ROAM_VIEW_GUI);
    Navigate("Puzzle");
    app->Tap("OK");
    EXPECT_FALSE(app->Shows("Puzzle solved!"));
    EXPECT_FALSE(IsActive("menuNotificationIcon"));

    // A wrong piece takes the icon away before it can leave its dot.
    root().onContentLoadedEvent("night-sky-guide");
    // Aurora came between these two when the puzzle was solved, so here the second piece is out of
    // order.
    root().onContentLoadedEvent("lullaby");
    app->Wait(3);
    EXPECT_TRUE(log.Contains("Puzzle Failed"));
    EXPECT_FALSE(IsActive("menuNotificationIcon"));
}

TEST_F(FeaturesJourney, TheHiddenUnlockListsWhatWasNeverScanned) {
    cms.Put("entries/secret.json", R"({"name":"Secret","archiveVisibility":"SHOW_SCANNED",
        "contentEntryGroupId":"models","assetPacks":[{"type":"IMAGE","file":"aurora.jpg"}]})");
    options.unlockLogoTaps = 3;
    options.unlockTitleTaps = 2;
    StartOnline();
    OpenArchive();
    // An entry that the list does not show cannot be scrolled to, so the error proves that it is
    // hidden.
    EXPECT_THROW(ScrollTo("Secret"), Error);
    GoBack();

    // Each tap ends the other object's run.
    Taps("button1", 2);
    Taps("button2", 1);
    Taps("button1", 1);
    Taps("button2", 2);
    Taps("button1", 2);
    // The runs so far are 2, 1, 1, 2 and 2 taps, none of them long enough for button1, which needs
    // more than two.
    EXPECT_EQ(log.Count("OpenSesame!"), 0);
    // No tap on button2 lies between, so these continue the last run to four. The count of exactly
    // one shows that the unlock does not repeat within it.
    Taps("button1", 2);
    EXPECT_EQ(log.Count("OpenSesame!"), 1);
    OpenArchive();
    ScrollTo("Secret");
    EXPECT_TRUE(app->Shows("Secret"));
}

TEST_F(FeaturesJourney, NewsThatArriveBehindAnotherScreenUnfoldAndLink) {
    cms.Fail("/news");
    StartOnline();
    app->Until("No news at the moment");

    cms.Heal();
    // Comes after Heal, which also ends a stall, as it does further down. The other way round, the
    // refresh would be answered at once.
    cms.Stall("/news");
    app->Touch(0, TouchPhase::Began, {270, 1300});
    app->Touch(0, TouchPhase::Moved, {270, 1200});
    app->Wait(0.1);
    app->Touch(0, TouchPhase::Ended, {270, 1000});
    // The first request was made at the start, so the second is the one that the pull caused.
    app->RunUntil([this] { return cms.Requests("/news").size() == 2; }, "the refresh");
    // Covers the main menu before the answer is let through, so the news has to be filled in while
    // it is out of sight.
    ui().SwitchGUI(GUIState::HELP_GUI);
    Settle();
    cms.Heal();
    app->RunUntil([this] { return app->engine().loop.PendingWork() == 0; }, "the news");
    GoBack();

    EXPECT_FALSE(app->Shows("No news at the moment"));
    // The news starts folded, and the odd number of taps leaves it unfolded, so that its link can
    // be tapped next.
    for (const bool unfolded : {true, false, true}) {
        app->Tap("expandToggle");
        EXPECT_EQ(app->Shows("Open the archive to browse"), unfolded);
    }
    app->Tap("linkButton");
    EXPECT_THAT(app->Opened(), ElementsAre("https://example.org/night-sky"));
    Shot("news");
}

TEST_F(FeaturesJourney, LegalNotesFollowTheLanguageAndOutliveTheServer) {
    StartOnline();
    Navigate("Imprint");
    app->Until("This is the demo project of Quor");
    Navigate("Language");
    app->Tap("Deutsch");
    Navigate("Nutzungsbedingungen");
    app->Until("Die Demo-Inhalte sind zum Ausprobieren da");

    cms.Stop();
    StartOnline();
    // This page was not opened while the server ran, so its text must be available without an
    // earlier visit. The language, too, must still be German.
    Navigate("Datenschutz");
    app->Until("Kamerabilder verlassen dein Gerät nie");
}

TEST_F(FeaturesJourney, WithTheServerDownThereAreNoNewsAndTheAppsOwnLegalTexts) {
    // Stopped before the first start, so nothing was ever fetched and the app has to fall back on
    // its own texts, in both languages.
    cms.Stop();
    StartOnline();
    app->Until("No news at the moment");
    Navigate("Imprint");
    app->Until("has not published an imprint yet");
    Navigate("Language");
    app->Tap("Deutsch");
    Navigate("Impressum");
    app->Until("noch kein Impressum");
}

TEST_F(FeaturesJourney, WithoutLinksOfItsOwnTheSideMenuShowsNone) {
    StartOnline();
    app->Tap("sideMenuButton");
    Settle();
    // The whole group of links is missing from the scene, not merely hidden.
    EXPECT_EQ(app->scene().FindObjectOfType<SocialMediaButtonsGUI>(), nullptr);
    for (const char* button : {"websiteButton", "communityButton", "videosButton"})
        EXPECT_FALSE(IsActive(button)) << button;
}

TEST_F(FeaturesJourney, TheSetUpAddsLinksColoursAndTheTurntable) {
    // Only one link has an address; an empty one must leave its button hidden, as checked below.
    options.social = {.website = "", .community = "https://example.org/talk", .videos = ""};
    StartOnline();
    EXPECT_EQ(app->scene().FindObjectOfType<CIFeature>()->GetColor(CIStyles::ICON_MISC_2), theme::kError);
    const GameObject& icon = Require(ui().gameObject().Find("PuzzleGUI/puzzleIconPlace/puzzleIcon/Icon"));
    EXPECT_EQ(icon.GetComponent<Graphic>()->color, theme::kOnAccent);

    app->Tap("sideMenuButton");
    app->Tap("communityButton");
    EXPECT_THAT(app->Opened(), ElementsAre("https://example.org/talk"));
    EXPECT_FALSE(IsActive("websiteButton"));
    GoBack();

    OpenArchive();
    Play("Lighthouse");
    const GameObject& disc = Require(app->scene().FindObjectOfType<Turntable>()).gameObject();
    // A scale of 1 would mean that the disc had kept its own size whatever the model's.
    EXPECT_NE(disc.transform().LocalScale().x, 1) << "it is fitted to the model";
    Shot("turntable");
}

}  // namespace
}  // namespace quor::test
