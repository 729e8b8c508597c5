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
        canvas.AddComponent<GUIOwner>();
        busy.Init();
        popup.Init();
    }

    PopupPanel::Action Noting(std::string what) {
        return [this, what] { done += what; };
    }

    GameObject& canvas = kit::ScreenCanvas(scene().CreateObject("canvas"));
    BusyPanel& busy = BusyPanel::Build(canvas);
    PopupPanel& popup = PopupPanel::Build(canvas);
    std::string done;
};

TEST_F(Panels, AFadeTakesAThirdOfASecondLocksInputAndCanBeReversed) {
    const CanvasGroup& group = *busy.gameObject().GetComponent<CanvasGroup>();
    Frames();
    busy.Show(BlendMode::BLEND);
    Frames(9);
    EXPECT_NEAR(group.Alpha(), 0.5, 0.01);
    EXPECT_FALSE(group.interactable);
    EXPECT_TRUE(IsAnyGroupFading(scene()));

    busy.Hide(BlendMode::BLEND);
    Frames(15);
    busy.Show(BlendMode::BLEND);
    RunFor(0.4);
    EXPECT_TRUE(busy.IsActiveAndEnabled() && group.interactable && group.Alpha() == 1);
    EXPECT_FALSE(IsAnyGroupFading(scene()));

    busy.SetInfo("Loading");
    EXPECT_THAT(Texts(), ElementsAre("Loading"));
    busy.Hide(BlendMode::BLEND);
    RunFor(0.4);
    EXPECT_FALSE(busy.IsActiveAndEnabled());
    busy.Show(BlendMode::INSTANT);
    EXPECT_EQ(group.Alpha(), 1);
    EXPECT_THAT(Texts(), testing::IsEmpty());
}

TEST_F(Panels, WithoutAControllerAScreenStaysAsItIs) {
    canvas.GetComponent<GUIOwner>()->Destroy();
    Frames();
    BaseGUI& screen = kit::Screen(canvas, "Lonely")->AddComponent<BaseGUI>();
    screen.Init();
    EXPECT_TRUE(screen.IsActiveAndEnabled() && !screen.initialized);
    EXPECT_THAT(log.Errors(), ElementsAre("Lonely: Could not find UIController!"));
}

TEST_F(Panels, WhatDismissesAPopupDependsOnItsActions) {
    const struct {
        bool close, choice, dismissed;
    } cases[] = {{false, false, true}, {true, false, true}, {true, true, true}, {false, true, false}};
    for (const auto [close, choice, dismissed] : cases) {
        for (const bool byKey : {false, true}) {
            popup.Show("title", "text", close ? Noting("closed") : nullptr, "OK",
                       choice ? Noting("left") : nullptr, "", {});
            RunFor(0.4);
            // The second time falls into the fade-out.
            for (int i = 0; i < 2; ++i) byKey ? popup.OnBackbutton() : Tap({5, 5});
            RunFor(0.4);
            EXPECT_EQ(popup.IsActiveAndEnabled(), !dismissed);
            EXPECT_EQ(std::exchange(done, {}), close ? "closed" : "");
        }
    }
}

TEST_F(Panels, APopupsActionMayOpenTheNextOne) {
    popup.Show(
        "CLEAR_DATA_HEADLINE", "My model", {}, "CONFIRM",
        [this] { popup.Show("Next", "", {}, "", {}, "CLOSE", Noting("right")); }, "CANCEL", Noting("cancel"));
    RunFor(0.4);
    EXPECT_THAT(Texts(), ElementsAre("Clear data?", "My model", "Confirm", "Cancel"));
    Tap(popup.leftButton->gameObject());
    RunFor(0.4);
    EXPECT_THAT(Texts(), ElementsAre("Next", "Close"));
    Tap(popup.rightButtonLabel->gameObject());
    EXPECT_EQ(done, "right");
}

TEST_F(Panels, OnlyAPullThatBeginsAndEndsAtTheTopRefreshes) {
    const auto [view, content] = kit::ScrollList(kit::Screen(canvas, "List"));
    view->AddComponent<ScrollViewHelper>().Init(Noting("refreshed"));
    const kit::Node filling = kit::Box(content);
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
