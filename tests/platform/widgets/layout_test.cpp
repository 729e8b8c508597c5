/*
 * Builds small trees of rectangles on a test canvas and checks where anchors, layout groups and
 * fitters put them, with y growing upwards. Most cases read the positions once, then change a
 * size, a text or a child and read again, so both the first arrangement and the reaction to a
 * change are covered. The expected numbers can be worked out by hand from padding, spacing and
 * size rules.
 */
#include "canvas_test.h"
#include "platform/widgets/fitters.h"
#include "platform/widgets/layout_element.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/layout_queue.h"
#include "platform/widgets/text.h"
#include "support/vector_matchers.h"

namespace quor::test {
namespace {

using Layout = CanvasTest;

GameObject& Asking(GameObject& parent, SizeRule width, SizeRule height) {
    GameObject& child = CreateRectChild(parent, "child");
    LayoutElement& element = child.AddComponent<LayoutElement>();
    element.Set(kHorizontal, width);
    element.Set(kVertical, height);
    return child;
}

TEST_F(Layout, ARectangleFollowsAnchorsOffsetsAndItsParentAtOnce) {
    GameObject& parent = At({{20, 30}, {400, 200}});
    RectTransform& rect = RectTransform::Of(CreateRectChild(parent, "child"));
    // The anchors span 100 to 300 of the 400 wide parent and the offsets take 10 off either side,
    // which leaves 180 starting at 20 + 110 = 130. Both vertical anchors sit on the top edge, so
    // the height of 80 comes from the offsets alone.
    rect.SetAnchors({0.25f, 1}, {0.75f, 1});
    rect.SetOffsets({10, -90}, {-10, -10});
    EXPECT_EQ(rect.Size(), Vector2(180, 80));
    EXPECT_THAT(&rect.gameObject(), LiesAt(130, 140, 180, 80));

    RectTransform::Of(parent).SetSize(kHorizontal, 200);
    EXPECT_EQ(rect.Size(), Vector2(80, 80));
    EXPECT_EQ(rect.OffsetMin(), Vector2(10, -90));

    // A move of the transform ends up in the offset, 10 + 14 = 24, and so outlasts the next change
    // of the parent.
    rect.transform().Translate({14, 0, 0});
    EXPECT_EQ(rect.OffsetMin(), Vector2(24, -90));
    RectTransform::Of(parent).SetSize(kHorizontal, 400);
    EXPECT_THAT(&rect.gameObject(), LiesAt(144, 140, 180, 80));
}

TEST_F(Layout, AReferenceSizeScalesUnitsWhileWorldPositionsStayPixels) {
    canvas.SetReferenceSize(Vector2(360, 640));
    GameObject& corner = At({{10, 20}, {48, 48}});
    const struct {
        int width, height;
        float scale;
    } screens[] = {{540, 960, 1.5f}, {1080, 2340, 3}, {1280, 800, 1.25f}};
    // The smaller of the two ratios wins: 1080 by 2340 gives 3 and 3.66, so 3, while 1280 by 800
    // gives 3.56 and 1.25, so 1.25.
    for (const auto [width, height, scale] : screens) {
        device.screen = {width, height};
        Frames();
        EXPECT_THAT(&corner, LiesAt(10 * scale, 20 * scale, 48 * scale, 48 * scale));
        EXPECT_THAT(corner.transform().Position(), IsNear(10 * scale, 20 * scale, 0));
    }
}

TEST_F(Layout, ARowSharesSpareRoomAndShrinksTowardsTheMinimums) {
    GameObject& row = At({{0, 0}, {400, 100}});
    row.AddComponent<LayoutGroup>(LayoutSettings{
        .direction = LayoutDirection::Row, .padding = 10, .spacing = 20, .alignment = anchor::kLeft});
    GameObject& fixed = Asking(row, {.min = 40}, {.preferred = 20});
    Asking(row, {.preferred = 500}, {}).SetActive(false);
    GameObject& one = Asking(row, {.preferred = 60, .flexible = 1}, {.flexible = 1});
    GameObject& three = Asking(row, {.preferred = 40, .flexible = 3}, {.preferred = 500});
    // Padding and two gaps leave 340. The children ask for 40 + 60 + 40, and the spare 200 is
    // split 1 to 3, giving 110 and 190. The inactive child takes neither width nor a gap.
    EXPECT_THAT(&fixed, LiesAt(10, 40, 40, 20));
    EXPECT_THAT(&one, LiesAt(70, 10, 110, 80));
    EXPECT_THAT(&three, LiesAt(200, 10, 190, 80));

    RectTransform::Of(row).SetSize(kHorizontal, 150);
    // Only 90 is left now, halfway between the minimums (40) and the preferred widths (140), so
    // this child gets half of its 60.
    EXPECT_THAT(&one, LiesAt(70, 10, 30, 80));
    fixed.Destroy();
    Frames();
    EXPECT_THAT(&one, LiesAt(10, 10, 62.5f, 80));
}

TEST_F(Layout, AColumnMayLeaveItsChildrenTheirOwnHeights) {
    GameObject& column = At({{0, 0}, {200, 400}});
    column.AddComponent<LayoutGroup>(LayoutSettings{.widths = ChildSize::Expand, .heights = ChildSize::Own});
    RectTransform& quarter = RectTransform::Of(CreateRectChild(column, "quarter"));
    quarter.SetAnchors({0, 0}, {0.1f, 0.25f});
    GameObject& next = CreateRectChild(column, "next");
    RectTransform::Of(next).Pin(anchor::kCenter, {10, 30});
    // Own keeps the height that the anchors give, a quarter of 400, while Expand overrides the
    // width.
    EXPECT_THAT(&quarter.gameObject(), LiesAt(0, 300, 200, 100));
    quarter.SetSize(kVertical, 50);
    EXPECT_THAT(&next, LiesAt(0, 320, 200, 30));
}

TEST_F(Layout, WrappedTextGrowsItsFitterAndAnIdleFrameArrangesNothing) {
    GameObject& column = At({{0, 0}, {400, 0}});
    column.AddComponent<LayoutGroup>(LayoutSettings{.widths = ChildSize::Expand, .padding = 5});
    column.AddComponent<ContentSizeFitter>();
    Text& text =
        CreateRectChild(column, "text").AddComponent<Text>("alpha beta gamma", TextStyle{.size = 20});
    EXPECT_THAT(&column, LiesAt(0, 0, 400, 35));
    RectTransform::Of(column).SetSize(kHorizontal, 90);
    // Inside the padding 80 is left, which breaks the text into three lines: 3 * 25 + 2 * 5 = 85.
    EXPECT_THAT(&column, LiesAt(0, 0, 90, 85));
    text.SetText("alpha");
    EXPECT_THAT(&column, LiesAt(0, 0, 90, 35));

    const std::size_t before = scene().Shared<LayoutQueue>().arrangements;
    text.SetText("alpha");
    Frames(3);
    EXPECT_EQ(scene().Shared<LayoutQueue>().arrangements, before);
}

TEST_F(Layout, AnAspectRatioFitsOrCoversAParentThatChanges) {
    GameObject& frame = At({{100, 100}, {200, 200}});
    GameObject& inside = CreateRectChild(frame, "inside");
    GameObject& around = CreateRectChild(frame, "around");
    inside.AddComponent<AspectRatioFitter>(AspectRatioFitter::Mode::FitInParent, 2);
    around.AddComponent<AspectRatioFitter>(AspectRatioFitter::Mode::EnvelopeParent, 2);
    // At a ratio of 2 the fitted child is limited by the width and the covering one by the height;
    // both stay centred on the frame.
    EXPECT_THAT(&inside, LiesAt(100, 150, 200, 100));
    EXPECT_THAT(&around, LiesAt(0, 100, 400, 200));
    RectTransform::Of(frame).SetSize(kVertical, 50);
    EXPECT_THAT(&inside, LiesAt(150, 100, 100, 50));
    EXPECT_THAT(&around, LiesAt(100, 75, 200, 100));
}

}  // namespace
}  // namespace quor::test
