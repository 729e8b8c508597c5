/*
 * Turns the pages of the intro and checks when it is skipped or ends by itself. The choice is kept
 * in the preference "skipIntro", which outlasts each new Start within a test.
 */
#include "platform/engine/scene.h"
#include "support/journey/main_scene_test.h"

namespace quor::test {
namespace {

using IntroJourney = MainSceneTest;

TEST_F(IntroJourney, TurnsItsPagesBySwipeDotAndButton) {
    Start();
    app->Until("Pictures come alive");
    Shot("intro");
    Drag({400, 500}, {360, 500});
    EXPECT_TRUE(app->Shows("Pictures come alive")) << "a short swipe springs back";
    Drag({400, 500}, {200, 500});
    EXPECT_TRUE(app->Shows("Right in your room"));
    EXPECT_FALSE(app->Shows("Pictures come alive"));

    app->Tap("dot3");
    Settle();
    Drag({400, 500}, {100, 500});
    EXPECT_TRUE(app->Shows("Keep what you find")) << "there is no page after the last";

    // A new width changes where each page lies, so the last page must be lined up again without
    // its neighbour showing.
    app->engine().device.screen.width = 1280;
    Settle();
    EXPECT_TRUE(app->Shows("Keep what you find"));
    EXPECT_FALSE(app->Shows("Find what is near"));

    app->Tap("dot2");
    app->Tap("Next");
    app->Tap("Get started");
    app->Until("Scan a marker");
}

TEST_F(IntroJourney, IsSkippedAtTheNextStartOnceItIsSwitchedOff) {
    Start();
    app->Until("Pictures come alive");
    app->Tap("Skip");
    app->Until("Scan a marker");

    Start();
    app->Until("Pictures come alive");
    // Sets, clears and sets the preference again; it ends set, which the third Start relies on.
    for (const bool skipped : {true, false, true}) {
        app->Tap("showIntroNextTimeToggle");
        EXPECT_EQ(app->engine().preferences.HasKey("skipIntro"), skipped);
    }
    app->Back();
    EXPECT_TRUE(app->engine().QuitRequested());

    Start();
    EXPECT_EQ(app->scene().Name(), "MainScene");
}

TEST_F(IntroJourney, LeavesByItselfWhenSwitchedOffDuringItsFadeIn) {
    Start();
    app->Tap("showIntroNextTimeToggle");
    // Checked at 3 and at 4.5 seconds: the switch must not cut the intro short, but no tap may be
    // needed.
    app->Wait(3);
    EXPECT_EQ(app->scene().Name(), "StartScene");
    app->Wait(1.5);
    EXPECT_EQ(app->scene().Name(), "MainScene");
}

}  // namespace
}  // namespace quor::test
