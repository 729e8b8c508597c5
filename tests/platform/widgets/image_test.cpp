/*
 * Draws widgets on a canvas, takes a picture of the screen and compares single pixels. The points
 * are chosen where a wrong fit, mask, fade or rotation would show another color, and black stands
 * for places where nothing was drawn.
 */
#include "platform/widgets/image.h"

#include "canvas_test.h"
#include "platform/engine/camera.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/fitters.h"
#include "platform/widgets/icon.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/mask.h"

namespace quor::test {
namespace {

using Images = CanvasTest;

constexpr Color kRed = Color::Rgb(0xFF0000), kWhite = Color::White(), kBlack = Color::Black();

TEST_F(Images, APictureIsStretchedContainedCoveredOrPartlyFilled) {
    // White, with its left quarter red.
    const auto texture = std::make_shared<Texture>(4, 1);
    texture->SetPixel(0, 0, kRed);
    // Without smoothing the four pixels keep hard borders, so a point near one still shows a pure
    // color.
    texture->smooth = false;
    Image& image = At({{0, 0}, {100, 100}}).AddComponent<Image>();
    image.SetTexture(texture);
    // Stretched, the red ends at x = 25, and a fill of 0.6 cuts the picture at 60. Contained, it
    // is a strip 25 high in the middle, so the top stays black. Covering, it is 400 wide and shows
    // just its middle, where there is no red.
    const struct {
        ImageFit fit;
        float fill;
        Color left, right, top;
    } cases[] = {{ImageFit::Stretch, 1, kRed, kWhite, kWhite},
                 {ImageFit::Stretch, 0.6f, kRed, kBlack, kWhite},
                 {ImageFit::Contain, 1, kRed, kWhite, kBlack},
                 {ImageFit::Cover, 1, kWhite, kWhite, kWhite}};
    for (const auto& [fit, fill, left, right, top] : cases) {
        image.fit = fit;
        image.fillAmount = fill;
        const Bitmap picture = Shot();
        EXPECT_TRUE(Shows(picture, {20, 50}, left));
        EXPECT_TRUE(Shows(picture, {90, 50}, right));
        EXPECT_TRUE(Shows(picture, {50, 90}, top));
    }
}

// A canvas that is switched off holds none of the pictures it drew, which can be large, and paints them
// again once it is switched on again.
TEST_F(Images, ASwitchedOffCanvasLetsGoOfItsPicturesAndShowsThemAgain) {
    auto texture = std::make_shared<Texture>(2, 2);
    texture->SetPixel(0, 0, kRed);
    Image& image = At({{0, 0}, {100, 100}}).AddComponent<Image>();
    image.SetTexture(texture);
    const Bitmap shown = Shot();

    root.SetActive(false);
    EXPECT_TRUE(Shows(Shot(), {50, 50}, kBlack));
    root.SetActive(true);
    EXPECT_TRUE(Shot().pixels == shown.pixels) << "The canvas switched on again looks otherwise";

    // Watches the texture without keeping it alive. Once the image and the test have let go, it
    // lives on only if something that drew it still holds it.
    const std::weak_ptr<const Texture> drawn = texture;
    root.SetActive(false);
    image.SetTexture(nullptr);
    texture.reset();
    Shot();
    EXPECT_TRUE(drawn.expired()) << "The switched-off canvas holds the picture it drew last";
}

TEST_F(Images, ARoundMaskCutsAFadedGroupWithoutShowingItself) {
    GameObject& porthole = At({{100, 100}, {100, 100}});
    // A radius of half the size makes the mask a circle around (150, 150).
    porthole.AddComponent<Image>(kRed, 50);
    porthole.AddComponent<Mask>(false);
    porthole.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    // The negative padding lets the child stick out by 50 on both sides. It is 200 wide and, by
    // its ratio of 2, 100 high, from y = 150 to 250.
    porthole.AddComponent<LayoutGroup>(LayoutSettings{.widths = ChildSize::Expand, .padding = -50});
    GameObject& behind = CreateRectChild(porthole, "behind");
    behind.AddComponent<Image>();
    behind.AddComponent<AspectRatioFitter>(AspectRatioFitter::Mode::AskForHeight, 2);

    const Bitmap picture = Shot();
    // White at half strength over black. The other points lie inside the circle but below the
    // child, where the mask's own red would show, and on the child but outside the circle.
    EXPECT_TRUE(Shows(picture, {150, 170}, {0.5f, 0.5f, 0.5f, 1}));
    for (const Vector2& point : {Vector2(150, 130), Vector2(105, 195), Vector2(150, 210)})
        EXPECT_TRUE(Shows(picture, point, kBlack));
}

TEST_F(Images, GlyphsAlsoShowTurnedAndInTheWorld) {
    scene().CreateObject("camera").AddComponent<Camera>().transform().SetPosition({0, 0, -500});
    GameObject& board = scene().CreateObject("board");
    board.AddComponent<Canvas>(RenderMode::WorldSpace);
    board.AddComponent<Icon>("stop", 100, kRed);
    GameObject& turned = At({{100, 0}, {100, 100}});
    turned.AddComponent<Icon>("stop", 100, kRed);
    // The turn is about the lower left corner, where the widget is pinned. It swings from x = 100
    // to 200 over to 0 to 100, so (70, 70) is red and its former middle (150, 50) is empty.
    turned.transform().SetLocalEulerAngles({0, 0, 90});

    const Bitmap picture = Shot();
    for (const Vector2& point : {Vector2(305, 515), Vector2(235, 445), Vector2(70, 70)})
        EXPECT_TRUE(Shows(picture, point, kRed));
    for (const Vector2& point : {Vector2(320, 480), Vector2(150, 50)})
        EXPECT_TRUE(Shows(picture, point, kBlack));
}

}  // namespace
}  // namespace quor::test
