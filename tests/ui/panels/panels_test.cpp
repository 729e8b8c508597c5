/*
 * Tests how panels fade, who may write into the busy panel, what closes a popup and when pulling a
 * list refreshes it. The actions handed to the panels append a word to one shared string, which
 * the tests compare to see what ran and how often. Fades advance with the frames a test runs, so
 * the tests wait 0.4 seconds, a little longer than a fade, before they look at an end state.
 */
#include <gmock/gmock.h>

#include "platform/widgets/queries.h"
#include "support/screen/touch_test.h"
#include "ui/panels/busy_panel.h"
#include "ui/panels/kit.h"
#include "ui/panels/popup_panel.h"
#include "ui/panels/scroll_view_helper.h"

namespace quor::test {
namespace {

using testing::ElementsAre;

class Panels : public TouchTest {
protected:
    Panels() {
        // Has to precede the Init calls: a panel that finds no owner logs an error and stays
        // uninitialised.
        canvas.AddComponent<GUIOwner>();
        busy.Init();
        popup.Init();
    }

    // Appending instead of assigning makes a second run visible, as "closedclosed".
    PopupPanel::Action Noting(std::string what) {
        return [this, what] { done += what; };
    }

    // Members are initialised from top to bottom, so the canvas has to stand before the two panels
    // that are built on it.
    GameObject& canvas = kit::ScreenCanvas(scene().CreateObject("canvas"));
    BusyPanel& busy = BusyPanel::Build(canvas);
    PopupPanel& popup = PopupPanel::Build(canvas);
    std::string done;
};

TEST_F(Panels, AFadeTakesAThirdOfASecondLocksInputAndCanBeReversed) {
    BaseGUI& panel = busy;  // the fade is every panel's
    const CanvasGroup& group = *busy.gameObject().GetComponent<CanvasGroup>();
    Frames();
    panel.Show(BlendMode::BLEND);
    Frames(9);
    EXPECT_NEAR(group.Alpha(), 0.5, 0.01);
    EXPECT_FALSE(group.interactable);
    EXPECT_TRUE(IsAnyGroupFading(scene()));

    // The Show comes while the hide is still running and must win: 0.4 seconds later the panel is
    // active, opaque and takes input, so nothing left of the hide switches it off.
    panel.Hide(BlendMode::BLEND);
    Frames(15);
    panel.Show(BlendMode::BLEND);
    RunFor(0.4);
    EXPECT_TRUE(busy.IsActiveAndEnabled() && group.interactable && group.Alpha() == 1);
    EXPECT_FALSE(IsAnyGroupFading(scene()));

    const BusyHold loading = busy.Hold(BlendMode::BLEND);
    loading.SetInfo("Loading");
    EXPECT_THAT(Texts(), ElementsAre("Loading"));
    loading.Hide(BlendMode::BLEND);
    RunFor(0.4);
    EXPECT_FALSE(busy.IsActiveAndEnabled());
    // Shown without a hold, the panel must not bring back the words of the job that hid it.
    panel.Show(BlendMode::INSTANT);
    EXPECT_EQ(group.Alpha(), 1);
    EXPECT_THAT(Texts(), testing::IsEmpty());
}

// The panel tells of the job that showed it last, and a screen switch takes it from every job.
TEST_F(Panels, OnlyTheJobThatShowedTheBusyPanelLastWritesIntoItOrHidesIt) {
    const BusyHold update = busy.Hold(BlendMode::INSTANT);
    update.SetProgress("Initializing Assets");
    const BusyHold download = busy.Hold(BlendMode::INSTANT);
    EXPECT_THAT(Texts(), testing::IsEmpty()) << "The earlier job's words stayed";
    download.SetInfo("Downloading 1 / 2");
    // From here the first hold is stale: its text is dropped and its Hide has no effect, while the
    // second job's words stay.
    update.SetProgress("Storing Behaviours");
    update.Hide(BlendMode::INSTANT);
    EXPECT_TRUE(busy.IsActiveAndEnabled()) << "A job that no longer held the panel hid it";
    EXPECT_THAT(Texts(), ElementsAre("Downloading 1 / 2"));
    EXPECT_TRUE(download.Holds() && !update.Holds());

    // A later visit that joins the update takes the panel back for it, with it every copy of its hold.
    const BusyHold copy = update;
    update.Renew(BlendMode::INSTANT);
    EXPECT_TRUE(copy.Holds() && !download.Holds());
    EXPECT_THAT(Texts(), testing::IsEmpty());
    download.Hide(BlendMode::INSTANT);
    EXPECT_TRUE(busy.IsActiveAndEnabled());

    // Release hides the panel whoever holds it, and the holds handed out before turn stale.
    busy.Release();
    EXPECT_FALSE(busy.IsActiveAndEnabled());
    copy.SetProgress("Storing Behaviours");
    copy.Hide(BlendMode::INSTANT);
    EXPECT_FALSE(copy.Holds() || busy.IsHeld());

    // A hold from before the release must not pass for the new one, so hiding through it leaves
    // the panel up. A default-made BusyHold, checked at the end, holds nothing.
    const BusyHold next = busy.Hold(BlendMode::INSTANT);
    copy.Hide(BlendMode::INSTANT);
    EXPECT_TRUE(busy.IsActiveAndEnabled() && next.Holds());
    next.Hide(BlendMode::INSTANT);
    EXPECT_FALSE(busy.IsActiveAndEnabled() || next.Holds() || BusyHold().Holds());
}

TEST_F(Panels, WithoutAControllerAScreenStaysAsItIs) {
    canvas.GetComponent<GUIOwner>()->Destroy();
    // Lets the owner's removal take effect before Init looks for one.
    Frames();
    BaseGUI& screen = kit::Screen(canvas, "Lonely")->AddComponent<BaseGUI>();
    screen.Init();
    EXPECT_TRUE(screen.IsActiveAndEnabled() && !screen.initialized);
    EXPECT_THAT(log.Errors(), ElementsAre("Lonely: Could not find UIController!"));
}

TEST_F(Panels, WhatDismissesAPopupDependsOnItsActions) {
    // In each row dismissed equals close || !choice: a popup stays open only if it offers a choice
    // and has no close action.
    const struct {
        bool close, choice, dismissed;
    } cases[] = {{false, false, true}, {true, false, true}, {true, true, true}, {false, true, false}};
    for (const auto [close, choice, dismissed] : cases) {
        // The back button and a tap in the corner, outside the popup's buttons, must have the same
        // effect.
        for (const bool byKey : {false, true}) {
            popup.Show("title", "text", close ? Noting("closed") : nullptr, "OK",
                       choice ? Noting("left") : nullptr, "", {});
            RunFor(0.4);
            // The second time falls into the fade-out.
            for (int i = 0; i < 2; ++i) byKey ? popup.OnBackbutton() : Tap({5, 5});
            RunFor(0.4);
            EXPECT_EQ(popup.IsActiveAndEnabled(), !dismissed);
            // Both attempts together may run the close action once. The exchange also empties the
            // string for the next round.
            EXPECT_EQ(std::exchange(done, {}), close ? "closed" : "");
        }
    }
}

TEST_F(Panels, APopupsActionMayOpenTheNextOne) {
    // The left action calls Show on the very popup whose button was tapped, and the new content
    // has to survive the closing of the old.
    popup.Show(
        "CLEAR_DATA_HEADLINE", "My model", {}, "CONFIRM",
        [this] { popup.Show("Next", "", {}, "", {}, "CLOSE", Noting("right")); }, "CANCEL", Noting("cancel"));
    RunFor(0.4);
    EXPECT_THAT(Texts(), ElementsAre("Clear data?", "My model", "Confirm", "Cancel"));
    Tap(popup.leftButton->gameObject());
    RunFor(0.4);
    // The empty text and the empty left label add nothing to the texts found.
    EXPECT_THAT(Texts(), ElementsAre("Next", "Close"));
    // The tap lands on the label, and the button under it still has to react.
    Tap(popup.rightButtonLabel->gameObject());
    EXPECT_EQ(done, "right");
}

// A question that the user leaves unanswered goes at once, and neither answer runs; one that was answered
// goes on fading out.
TEST_F(Panels, ADismissedPopupClosesAtOnceUnlessItWasAnsweredAlready) {
    popup.Show("title", "text", Noting("closed"), "OK", Noting("left"), "NO", Noting("right"));
    RunFor(0.4);
    popup.Dismiss();
    EXPECT_FALSE(popup.IsActiveAndEnabled());
    // Waits once more after the popup has gone, to catch an answer that would run late.
    RunFor(0.4);
    EXPECT_EQ(done, "");

    popup.Show("title", "text", {}, "OK", Noting("left"), "", {});
    RunFor(0.4);
    Tap(popup.leftButton->gameObject());
    popup.Dismiss();
    EXPECT_TRUE(popup.IsActiveAndEnabled()) << "The answered popup stopped fading at once";
    RunFor(0.4);
    EXPECT_FALSE(popup.IsActiveAndEnabled());
    EXPECT_EQ(done, "left");
}

TEST_F(Panels, OnlyAPullThatBeginsAndEndsAtTheTopRefreshes) {
    const auto [view, content] = kit::ScrollList(kit::Screen(canvas, "List"));
    view->AddComponent<ScrollViewHelper>().Init(Noting("refreshed"));
    const kit::Node filling = kit::Box(content);
    // A positive pull moves the finger down, here from y 500 to 300. The second row starts 14
    // units below the top and must not refresh. A height of 0 stands for a list with nothing to
    // scroll, which still refreshes when pulled down.
    const struct {
        float height, offset, pull;
        bool refreshes;
    } cases[] = {{2000, 0, 200, true},
                 {2000, 14, 200, false},
                 {2000, 0, -200, false},
                 {0, 0, 200, true},
                 {0, 0, -200, false}};
    for (const auto [height, offset, pull, refreshes] : cases) {
        filling.Height(height);
        // The layout has to take up the new height before ScrollTo can set an offset within it.
        Frames();
        view.Get<ScrollView>().ScrollTo(offset);
        Drag({200, 500}, {200, 500 - pull});
        Finger(TouchPhase::Ended, {200, 500 - pull});
        EXPECT_EQ(std::exchange(done, {}), refreshes ? "refreshed" : "")
            << height << " " << offset << " " << pull;
    }
}

}  // namespace
}  // namespace quor::test
