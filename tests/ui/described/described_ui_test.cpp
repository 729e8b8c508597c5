/*
 * Builds widgets from UI descriptions, made in code or read from JSON, and checks them at three
 * depths: the anchors and offsets of single nodes, the pixels of whole screens, and the reaction
 * to taps and keys. Build places one node under a parent of known size, while the tests that take
 * pictures instantiate a whole tree without a parent. Several tests end by checking the log, so an
 * unexpected error fails them even if the screen looks right.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "behaviour/behaviour_messaging_system.h"
#include "behaviour/behaviour_repository.h"
#include "behaviour/message_trigger.h"
#include "platform/device/image_codec.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/toggle.h"
#include "support/screen/touch_test.h"
#include "ui/described/converter.h"
#include "ui/described/elements.h"
#include "ui/described/ui_creation_tester.h"
#include "ui/described/ui_spawner.h"
#include "util/base64.h"
#include "util/json/json_serializer.h"

namespace quor::described {
namespace {

using A = Alignment;
using testing::ElementsAre;

class DescribedUI : public test::TouchTest {
protected:
    // A fixed size makes percentages checkable. It can be set here because the member
    // initializers, which create the parent, run before the constructor's body.
    DescribedUI() { parent.SetSizeDelta({1000, 500}); }

    template <class Kind>
    RectTransform& Build(Kind node) {
        return RectTransform::Of(
            *ui.InstantiateUIRecursively(std::make_shared<Kind>(std::move(node)), &parent));
    }

    UIInstantiator ui;
    RectTransform& parent = RectTransform::Of(scene().CreateObject("parent"));
};

// Order of the result: anchor minimum, anchor maximum, offset minimum, offset maximum, each as x,
// y.
std::vector<float> AnchorsAndOffsets(const RectTransform& rect) {
    return {rect.AnchorMin().x, rect.AnchorMin().y, rect.AnchorMax().x, rect.AnchorMax().y,
            rect.OffsetMin().x, rect.OffsetMin().y, rect.OffsetMax().x, rect.OffsetMax().y};
}

TEST_F(DescribedUI, EachPairOfUnitsGivesItsAnchorsAndOffsets) {
    // Pixels end up in the offsets and percentages in the anchors, each axis for itself. In the
    // first case, x = 10 and a width of 80 from the left give offsets 10 and 90. In the third, 30%
    // around the centre spans 0.35 to 0.65. In the last, x is in pixels, 10 - 40 = -30 to 10 + 40
    // = 50, while y runs from 10% to 10% + 20%, which is 0.1 to 0.3.
    const std::pair<UIInstanceDescription, std::vector<float>> cases[] = {
        {{{{10}, {-10}}, {{80}, {80}}, A::TopLeft}, {0, 1, 0, 1, 10, -90, 90, -10}},
        {{{Percent(0), Percent(0)}, {Percent(100), Percent(100)}, A::CenterRight}, {0, 0, 1, 1, 0, 0, 0, 0}},
        {{{{5}, {7}}, {Percent(30), Percent(30)}, A::CenterCenter}, {0.35f, 0.35f, 0.65f, 0.65f, 5, 7, 5, 7}},
        {{{Percent(-50), Percent(-20)}, {{200}, {100}}, A::TopRight},
         {0.5f, 0.8f, 0.5f, 0.8f, -200, -100, 0, 0}},
        {{{{10}, Percent(10)}, {{80}, Percent(20)}, A::BottomCenter},
         {0.5f, 0.1f, 0.5f, 0.3f, -30, 0, 50, 0}},
    };
    for (const auto& [node, expected] : cases) {
        EXPECT_THAT(AnchorsAndOffsets(Build(node)), testing::Pointwise(testing::FloatNear(1e-5f), expected));
    }
    // The arguments are left, right, top and bottom: the upper offsets are negative because they
    // point inwards from the right and top edges.
    EXPECT_THAT(AnchorsAndOffsets(Build(PaddingInstanceDescription(1, 2, 3, 4))),
                ElementsAre(0, 0, 1, 1, 1, 4, -2, -3));

    // With a parent of no size, 30% of it must come out as exactly zero.
    parent.SetSizeDelta({});
    EXPECT_EQ(Build(cases[2].first).Size(), Vector2(0));
}

TEST_F(DescribedUI, GroupsKeepOneLengthOfTheirChildrenAndFillTheOther) {
    HorizontalGroupInstanceDescription row({}, {{300}, {200}});
    VerticalGroupInstanceDescription column({}, {{300}, {200}});
    for (UIInstanceDescription* group : std::array<UIInstanceDescription*, 2>{&row, &column}) {
        for (int i = 0; i < 2; ++i) group->Add(PanelInstanceDescription({}, {{40}, {30}}, A::TopRight, {}));
    }
    const RectTransform& inRow = RectTransform::Of(Build(row).gameObject().Child(1));
    const RectTransform& inColumn = RectTransform::Of(Build(column).gameObject().Child(1));
    // The groups place their children during layout, so the offsets are meaningless before this
    // call. The second child of the row then starts at 40, the width of the first, and is
    // stretched from 30 to the row's height of 200. In the column it starts 30 down and is
    // stretched to a width of 300.
    UpdateLayout(scene());
    EXPECT_THAT(AnchorsAndOffsets(inRow), ElementsAre(0, 1, 0, 1, 40, -200, 80, 0));
    EXPECT_THAT(AnchorsAndOffsets(inColumn), ElementsAre(0, 1, 0, 1, 0, -60, 300, -30));
}

TEST_F(DescribedUI, OnlyATextThatIsTooTallScrolls) {
    const auto build = [&](const char* text) -> GameObject& {
        return Build(TextInstanceDescription({}, {{100}, {30}}, A::TopLeft, text,
                                             {A::TopRight, 20, UIFontStyle::Underlined, ColorRGBA::Red}))
            .gameObject();
    };
    GameObject& fitting = build("Short");
    GameObject& tall = build("Far too many words for so small a box");
    Frames();
    EXPECT_FALSE(fitting.GetComponent<ScrollView>());
    // A text that scrolls has its Text further down, inside the scroll view's content, not on the
    // object that was built.
    EXPECT_FALSE(tall.GetComponent<Text>());
    EXPECT_GT(Require(tall.GetComponent<ScrollView>()).Range(), 50);
    const Text& text = Require(Require(tall.Find("viewPort/content/textComponent")).GetComponent<Text>());
    EXPECT_TRUE(text.Style().underline);
    EXPECT_EQ(text.alignment, anchor::kTopRight);
    // A horizontal value outside the enum makes the whole alignment fall back to the top left,
    // although the vertical one is valid.
    EXPECT_EQ(Converter::ConvertTextAlignment({HorizontalAlign(7), VerticalAlign::Center}), anchor::kTopLeft);
}

TEST_F(DescribedUI, ATreeSurvivesItsJsonFormAndMissingKeysAreZero) {
    const std::string json = ToJson(UICreationTester::FormSample("assets"));
    EXPECT_EQ(ToJson(ui.DeserializeUIInstanceDescription(json)), json);
    EXPECT_THAT(json, testing::HasSubstr("Quor.UI.CheckBoxInstanceDescription"));

    // The first child is null and stays in the list when read, so the padding has index 1.
    // Building skips it, which leaves 4 children of 5. A missing alignment reads as TopLeft for
    // the root but as BottomLeft for the vertical group.
    const auto tree = ui.DeserializeUIInstanceDescription(R"({"children": [null,
        {"$type": "Quor.UI.PaddingInstanceDescription"}, {"$type": "Quor.UI.VerticalGroupInstanceDescription"},
        {"$type": "Quor.UI.RootInstanceDescription"}, {"$type": "Quor.UI.TextInstanceDescription"}]})");
    EXPECT_EQ(tree->alignment, A::TopLeft);
    EXPECT_EQ(tree->children.at(1)->size.x.value, 0);
    EXPECT_EQ(tree->children.at(2)->alignment, A::BottomLeft);
    EXPECT_EQ(tree->children.at(3)->alignment, A::TopLeft);
    const GameObject& built = *ui.InstantiateUIRecursively(tree);
    EXPECT_FALSE(built.GetComponent<Canvas>());
    EXPECT_EQ(built.ChildCount(), 4);

    const auto record = FromJson<AssetPackUI>(R"({"uiComponents": {"children": [{}]}})");
    EXPECT_EQ(Require(parent.gameObject().AddComponent<UISpawner>().LoadUI(record)).ChildCount(), 1);
    // Broken JSON yields no tree, and building from no tree yields no object; neither step throws.
    EXPECT_FALSE(ui.InstantiateUIRecursively(ui.DeserializeUIInstanceDescription("{broken")));
    EXPECT_FALSE(ui.DeserializeUIInstanceDescriptionFromFile("missing.json"));
}

TEST_F(DescribedUI, BrokenPicturesShowTheirColourAndAbsurdNumbersDoNoHarm) {
    const auto root = std::make_shared<RootInstanceDescription>();
    // The two pictures fail at different steps: the first text is not Base64 at all, while "QUJD"
    // decodes to the bytes "ABC", which are no picture. Each failure is logged once and the box
    // shows its plain colour.
    root->Add(ImageInstanceDescription({}, {{50}, {50}}, A::BottomLeft, "no Base64!", ColorRGBA::Green));
    root->Add(ImageInstanceDescription({}, {{50}, {50}}, A::BottomRight, "QUJD", ColorRGBA::Blue));
    // These sizes, positions, font sizes and the unknown font style must neither cover the two
    // boxes nor log anything: the two errors expected below belong to the pictures.
    for (const float absurd : {-1e38f, 1e38f, NAN, INFINITY}) {
        const TextProperties font{A::TopLeft, absurd, UIFontStyle(9), {}};
        auto& group =
            root->Add(VerticalGroupInstanceDescription({Percent(absurd), {absurd}}, {{absurd}, {9}}));
        group.Add(TextInstanceDescription({}, {Percent(absurd), {absurd}}, {}, "Some text", font));
    }
    ui.InstantiateUIRecursively(root);
    const Bitmap picture = Shot();
    EXPECT_TRUE(test::Shows(picture, {20, 20}, {0, 1, 0, 1}));
    EXPECT_TRUE(test::Shows(picture, {520, 20}, {0, 0, 1, 1}));
    EXPECT_EQ(log.Errors().size(), 2);
}

TEST_F(DescribedUI, ThePicturesOfATreeShareABudgetOfPixels) {
    Bitmap black(10, 10);
    // The alpha is the last of a pixel's four bytes, so this makes the black opaque.
    for (std::size_t alpha = 3; alpha < black.pixels.size(); alpha += 4) black.pixels[alpha] = 255;
    const std::string picture = ToBase64(device.Get<ImageCodec>().EncodePng(black));
    const auto root = std::make_shared<RootInstanceDescription>();
    for (const Alignment corner : {A::BottomLeft, A::BottomRight, A::TopLeft})
        root->Add(ImageInstanceDescription({}, {{50}, {50}}, corner, picture, ColorRGBA::Green));
    // Each picture has 10 x 10 = 100 pixels. The first two use 200 of the 250, and the third would
    // need 300 in all, so it is refused and shows its green instead. Pictures are charged in the
    // order in which they were added.
    ui.InstantiateUIRecursively(root, nullptr, {.pictures = std::make_shared<PictureBudget>(250)});
    const Bitmap shown = Shot();
    EXPECT_TRUE(test::Shows(shown, {20, 20}, {0, 0, 0, 1}));
    EXPECT_TRUE(test::Shows(shown, {520, 20}, {0, 0, 0, 1}));
    EXPECT_TRUE(test::Shows(shown, {20, 940}, {0, 1, 0, 1}));
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("pixels in all")));
}

// Notes what reaches it instead of triggering anything; a missing message is noted as an empty
// text.
struct Listener final : behaviour::MessageTrigger {
    void CallTriggerIfMessageMatches(const std::optional<std::string>& message) override {
        heard.push_back(message.value_or(""));
    }
    std::vector<std::string> heard;
};

TEST_F(DescribedUI, AButtonSendsItsMessageOncePerClickAndOutlivesItsBus) {
    auto& bus = scene().CreateObject("bus").AddComponent<BehaviourMessagingSystem>();
    behaviour::Modules modules;
    // The raw pointer stays good after the modules are moved, as moving a unique_ptr leaves its
    // object in place. The graph takes the modules over, so it has to live as long as the listener
    // is used.
    auto* listener = static_cast<Listener*>(modules.emplace_back(std::make_unique<Listener>()).get());
    const auto graph = behaviour::BehaviourRepository::Create(nullptr, std::move(modules), nullptr);
    bus.RegisterOnMessageReceivedTrigger(listener);
    const GameObject& card =
        ui.InstantiateUIRecursively(ui.DeserializeUIInstanceDescriptionFromFile("demo/files/star-quiz.json"),
                                    nullptr, {bus})
            ->Child(0);
    Shot("described-quiz");
    EXPECT_TRUE(scene().FindObjectsOfType<ScrollView>().empty());
    Tap(card.Child(4));
    // From here on the second button has no bus to reach. Its click is still logged, but the
    // listener hears nothing of it.
    bus.Destroy();
    Frames();
    Tap(card.Child(3));
    EXPECT_THAT(listener->heard, ElementsAre("right"));
    EXPECT_THAT(log.Entries(), ElementsAre("Sending message \"right\"", "Sending message \"wrong\""));
}

TEST_F(DescribedUI, TheSampleIsStoredAndItsFormTakesInput) {
    // The pictures are copied before the path is switched, since the copy reads from the old
    // folder. The sample then writes its ui.json into the test's own folder, not into the packaged
    // data.
    for (const char* name : {"icon_menu.png", "icon_X.png", "helloAR.png"}) {
        std::filesystem::copy(device.packagedDataPath + "/" + name, dataFolder.Path());
    }
    device.packagedDataPath = dataFolder.Path();
    scene().CreateObject("tester").AddComponent<UICreationTester>();
    Shot("described-sample");
    EXPECT_TRUE(std::filesystem::exists(dataFolder / "ui.json"));

    Tap(Require(scene().Find("CheckBoxInstanceDescription")));
    Tap(Require(scene().Find("InputFieldInstanceDescription")));
    // The keys go to the input field because the tap before gave it the focus.
    engine.input.QueueKey("Hello");
    Shot("described-sample-used");
    EXPECT_TRUE(scene().FindObjectOfType<Toggle>()->IsOn());
    EXPECT_EQ(scene().FindObjectOfType<InputField>()->GetText(), "Hello");

    ui.InstantiateUIRecursively(UICreationTester::AlignmentSample());
    const Bitmap panels = Shot("described-alignments");
    EXPECT_TRUE(test::Shows(panels, {15, 15}, {1, 0, 0, 1}));
    EXPECT_TRUE(test::Shows(panels, {460, 670}, Color::White()));
}

}  // namespace
}  // namespace quor::described
