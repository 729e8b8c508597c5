/*
 * Builds the intro: a stack of topic pages with a shared layer of controls over them, and above
 * these the fade and the opening note. Two components on the canvas are filled along the way.
 * StartScreen receives the nodes it steers and the taps, and StartScreenCIFeature collects the
 * texts, buttons and images that it styles. Both must therefore exist before any page or control
 * is built. Pictures that belong to a page are decoded when it starts, the dots and the logo at
 * once.
 */
#include <array>

#include "app/entry/entry_parts.h"
#include "app/entry/entry_scenes.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/device/image_codec.h"
#include "platform/engine/engine.h"
#include "ui/screens/branding/start_screen_ci_feature.h"
#include "ui/screens/entry/start_screen.h"

namespace quor {

using namespace kit;
using namespace theme;

namespace {

// Each names a picture in assets/intro and two texts.
constexpr std::array kTopics{"SCAN", "PLACE", "NEARBY", "COLLECT"};
// The height that each page keeps free at its foot for the controls, which lie in a separate
// layer. It has to grow with BottomControls, or the texts end up beneath the buttons.
constexpr float kControlsHeight = 164;
constexpr float kTextsHeight = 132;
// As large as a touch target, since each dot is also a button.
constexpr float kDotSize = kTouchTarget;

// A missing or damaged picture is logged and gives no sprite.
Sprite IntroPicture(const std::string& name) {
    const Device& device = Engine::Current().device;
    const std::string path = device.packagedDataPath + "/intro/" + name + ".png";
    try {
        // A file that cannot be read is passed on as empty data, so that a missing picture ends in
        // the same handler as a damaged one.
        const auto texture =
            std::make_shared<Texture>(device.Get<ImageCodec>().Decode(ReadFile(path).value_or("")));
        // Clamping keeps the opposite border from bleeding in at the picture's edges.
        texture->wrapU = texture->wrapV = TextureWrap::Clamp;
        return Sprite(texture);
    } catch (const Error& error) {
        LogError("Could not load {}: {}", path, error.what());
        return {};
    }
}

// Decodes its picture only once the intro runs, so that a skipped intro costs no time.
class Illustration final : public Component {
public:
    explicit Illustration(std::string name) : name(std::move(name)) {}

private:
    // Without a sprite the image is switched off, so a failed picture leaves its space empty
    // instead of a plain rectangle.
    void Start() override {
        Image& image = Node(gameObject()).Get<Image>();
        image.sprite = IntroPicture(name);
        image.SetEnabled(bool(image.sprite));
    }

    std::string name;
};

// One topic name yields all that the page needs: "SCAN" gives the picture "scan" and the texts
// INTRO_SCAN_HEADLINE and INTRO_SCAN_TEXT. A new topic needs all three under these names.
void Page(Node topics, const std::string& topic, StartScreenCIFeature& look) {
    const Node page =
        Column(topics).Named("Topic").Fill().Padding({kSpaceXL, kAppBarHeight, kSpaceXL, kControlsHeight});
    // The picture takes whatever height the fixed block of texts leaves, and Contain fits it in
    // without cropping.
    const Node picture = Picture(page, 0).Grow();
    picture.Get<Image>().fit = ImageFit::Contain;
    picture->AddComponent<Illustration>(ToLower(topic));

    const Node texts =
        Column(page, kSpaceS).Height(kTextsHeight).MaxWidth(kDialogWidth).Padding({0, kSpaceS, 0, 0});
    const std::string id = "INTRO_" + topic;
    look.headerTexts.push_back(
        Localized(texts, id + "_HEADLINE", kDisplay).Align(anchor::kCenter).Get<Text>());
    look.textTexts.push_back(Localized(texts, id + "_TEXT").Align(anchor::kCenter).Get<Text>());
}

// Skipping calls the screen's own method. The label is also handed to `look`, which gathers the
// texts of buttons apart from the other texts.
void TopBar(Node controls, StartScreen& screen, StartScreenCIFeature& look) {
    const Node bar = AppBar(controls).Padding({kSpaceL + kSpaceXS, 0, kSpaceS, 0}).Spacing(kSpaceM);
    Picture(bar, 0).Size(kSpaceXXL).As("logo", look.logo);
    AppBarTitle(bar, "APP_NAME");
    const Node skip = TextButton(bar, "INTRO_SKIP").Named("continueButton");
    OnTap(skip, screen, [&screen] { screen.OnContinueButtonClicked(); });
    look.buttonTexts.push_back(skip.Get<Text>());
}

// Expects `screen.totalTopics` to be set, as it makes one dot for each topic.
void BottomControls(Node controls, StartScreen& screen, StartScreenCIFeature& look) {
    const Node column =
        Column(Column(controls).Padding({kSpaceXL, 0, kSpaceXL, kSpaceS}), kSpaceS).MaxWidth(kDialogWidth);
    const Node dots =
        Row(column).Align(anchor::kCenter).Padding({0, 0, 0, kSpaceS}).As("topicDots", screen.topicDots);
    for (int topic = 0; topic < screen.totalTopics; ++topic) {
        const Node dot =
            Box(dots).Named("dot" + std::to_string(topic)).Size(kDotSize).Background(Color::White(), kRound);
        // `topic` is captured by value, because the loop variable is gone by the time of the tap.
        // The screen may be captured by reference, as it owns the action.
        OnTap(dot.Clickable(), screen, [&screen, topic] { screen.TopicSwitchFromButton(topic); });
        look.topicDots.push_back(dot.Get<Image>());
    }

    // The label starts empty and is bound to `nextLabel`, through which the screen can change it.
    const Node next = FilledButton(column, "").Named("nextButton").As("nextLabel", screen.nextLabel);
    OnTap(next, screen, [&screen] { screen.Onwards(); });
    look.buttons.push_back(next.Get<Image>());

    const Node again = SwitchRow(column, "INTRO_SHOW_AGAIN").Padding({kSpaceS, 0});
    // Binds the handle that the next statement uses, so the order matters.
    again.As("showIntroNextTimeToggle", screen.showIntroNextTimeToggle);
    screen.showIntroNextTimeToggle->onValueChanged.Add(
        screen, [&screen](bool on) { screen.OnShowIntroNextTimeButtonClicked(on); });
    look.textTexts.push_back(again.Get<Text>());
}

// Sets the app's own theme as the look. The lists of texts, buttons and dots are still empty here
// and are filled by the functions that take `look`.
StartScreenCIFeature& ThemedLook(Node canvas) {
    auto& look = canvas->AddComponent<StartScreenCIFeature>();
    look.textFont = kBody.font;
    look.headerFont = kDisplay.font;
    look.buttonFont = kLabel.font;
    look.textColor = kTextMuted;
    look.headerColor = kText;
    look.buttonColor = look.iconColor = kAccent;
    look.logoToInsert = IntroPicture("logo");
    return look;
}

}  // namespace

void BuildIntroScene(Scene& scene) {
    const Node canvas = EntryCanvas(scene, "StartScreen");
    auto& screen = canvas->AddComponent<StartScreen>();
    // Has to come before BottomControls, which counts its dots by it.
    screen.totalTopics = int(kTopics.size());
    screen.emptyDot = IntroPicture("dot-empty");
    screen.filledDot = IntroPicture("dot-filled");
    StartScreenCIFeature& look = ThemedLook(canvas);

    // The whole intro starts hidden. The screen holds it as `introUI` and can show it or leave it
    // out.
    const Node intro = Box(canvas).As("introUI", screen.introUI).Hidden();
    const Node topics = Box(intro).As("topics", screen.topics);
    for (const char* topic : kTopics) Page(topics, topic, look);

    // Comes after the topics and fills the same area, so that the controls lie over the pages.
    const Node controls = Column(intro).Fill().As("introUiControls", screen.introUiControls);
    TopBar(controls, screen, look);
    // Takes up the free height, which pushes the lower controls to the bottom.
    Spacer(controls);
    BottomControls(controls, screen, look);

    FadeOverlay(canvas, screen, Color::Black());
    OpeningNote(canvas).As("loadUI", screen.loadUI);
}

}  // namespace quor
