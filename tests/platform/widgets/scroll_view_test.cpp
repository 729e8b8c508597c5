/*
 * Drives a scroll view by finger and by wheel and checks its offset, which is 0 at the top and
 * grows downwards. The fixture fills it with numbered rows whose buttons record their index, so a
 * click also tells which row lay under the finger. Gestures differ in whether the finger rests
 * before it is lifted, since that decides between a plain drag and a fling.
 */
#include "platform/widgets/scroll_view.h"

#include "canvas_test.h"
#include "platform/engine/draw_list.h"
#include "platform/widgets/button.h"
#include "platform/widgets/fitters.h"
#include "platform/widgets/layout_element.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/mask.h"
#include "platform/widgets/text.h"
#include "support/screen/counting_shaper.h"

namespace quor::test {
namespace {

// A view 400 high on 200 rows of 100.
class Scrolling : public CanvasTest {
protected:
    Scrolling() {
        view.gameObject().AddComponent<RectMask>();
        content.AddComponent<LayoutGroup>(LayoutSettings{.widths = ChildSize::Expand});
        content.AddComponent<ContentSizeFitter>();
        view.SetContent(RectTransform::Of(content));
        for (int i = 0; i < 200; ++i) {
            GameObject& row = CreateRectChild(content, "row");
            row.AddComponent<LayoutElement>().Set(kVertical, {.preferred = 100});
            row.AddComponent<Text>(std::to_string(i));
            row.AddComponent<Button>().onClick.Add([this, i] { clicked.push_back(i); });
        }
        Frames();
    }

    // Members are initialised in this order, so the counting shaper is installed before the
    // constructor creates the rows and their texts.
    CountingShaper& shaper = device.Install<TextShaper>(std::make_unique<CountingShaper>());
    ScrollView& view = At({{0, 200}, {300, 400}}).AddComponent<ScrollView>();
    GameObject& content = CreateRectChild(view.gameObject(), "content");
    std::vector<int> clicked;
};

TEST_F(Scrolling, AWobbleClicksWhileADragScrolls) {
    Drag({100, 550}, {104, 555});
    Finger(TouchPhase::Ended, {104, 555});
    EXPECT_EQ(view.Offset(), 0);

    Drag({100, 250}, {100, 450});
    // Resting the finger uses up its speed, so the release adds no glide and the offset stays at
    // the 200 dragged.
    RunFor(0.5);
    Finger(TouchPhase::Ended, {100, 450});
    RunFor(0.5);
    EXPECT_NEAR(view.Offset(), 200, 0.01);
    // This point is 50 below the top of the view, so at offset 200 it meets content at 250, which
    // is row 2.
    Tap({100, 550});
    EXPECT_THAT(clicked, testing::ElementsAre(0, 2));
}

TEST_F(Scrolling, AFlingGlidesOnAndATouchOnlyCatchesIt) {
    Drag({100, 250}, {100, 450});
    Finger(TouchPhase::Ended, {100, 450});
    RunFor(0.3);
    EXPECT_GT(view.Offset(), 350);
    // The tap stops the glide and is spent on that: no row is clicked.
    Tap({100, 400});
    const float caught = view.Offset();
    RunFor(0.5);
    EXPECT_EQ(view.Offset(), caught);
    EXPECT_THAT(clicked, testing::IsEmpty());
}

TEST_F(Scrolling, ItStretchesBeyondItsEndsAndComesToRestExactlyOnThem) {
    Drag({100, 550}, {100, 350});
    // The finger moved 200 beyond the start but the content follows only part of the way.
    EXPECT_THAT(view.Offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-150)));
    Finger(TouchPhase::Ended, {100, 350});
    RunFor(1);
    EXPECT_EQ(view.VerticalNormalizedPosition(), 1);

    view.ScrollTo(view.Range() - 300);
    // The drag leaves 100 to the end, which the fling overshoots before it settles.
    Drag({100, 250}, {100, 450}, 4);
    Finger(TouchPhase::Ended, {100, 450});
    RunFor(1.5);
    EXPECT_EQ(view.VerticalNormalizedPosition(), 0);
    EXPECT_FALSE(view.IsMoving());

    // Two rows are shorter than the view, which stood at the far end, so it has to come back to
    // show them.
    for (std::size_t i = 2; i < content.ChildCount(); ++i) content.Child(i).SetActive(false);
    EXPECT_THAT(Texts(), testing::ElementsAre("0", "1"));
}

TEST_F(Scrolling, TheWheelScrollsAndOnlyRowsInSightAreShapedAndDrawn) {
    EXPECT_EQ(ScrollViewAt(scene(), {400, 400}), nullptr);
    ASSERT_EQ(ScrollViewAt(scene(), {100, 400}), &view);
    view.ScrollByWheel(-25);
    RunFor(1);
    EXPECT_THAT(Texts(), testing::ElementsAre("16", "17", "18", "19"));
    const DrawList& list = canvas.Draw();
    EXPECT_EQ(list.batches.size(), 1u);
    // Four labels of two digits make 8 glyphs with 4 vertices each, joined in one batch.
    EXPECT_EQ(list.vertices.size(), 8u * 4);
    EXPECT_LE(shaper.shapings, 6);

    shaper.shapings = 0;
    Shot();
    // A picture of an unchanged view needs no new shaping.
    EXPECT_EQ(shaper.shapings, 0);
}

}  // namespace
}  // namespace quor::test
