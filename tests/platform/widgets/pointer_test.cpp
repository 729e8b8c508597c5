/*
 * Sends taps, drags and keys through a test canvas and checks which object hears them. Widgets
 * report through a shared click counter, and scene objects through a listener that writes down the
 * events in order. Several cases change one condition between two taps, such as a group flag, a
 * sorting order or a depth, so the running count shows which of the taps arrived. Screenshots are
 * compared at single points where the picture has to agree with the input.
 */
#include "canvas_test.h"
#include "platform/engine/camera.h"
#include "platform/engine/collider.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/image.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/mask.h"
#include "platform/widgets/text.h"
#include "platform/widgets/toggle.h"

namespace quor::test {
namespace {

using testing::ElementsAre;

class Listener final : public Component,
                       public PointerDownHandler,
                       public PointerUpHandler,
                       public PointerClickHandler {
public:
    void OnPointerDown(const PointerEventData&) override { heard += "down "; }
    void OnPointerUp(const PointerEventData&) override { heard += "up "; }
    void OnPointerClick(const PointerEventData&) override { heard += "click "; }
    // Empties the record as it returns it, so the next check sees only what came after this one.
    std::string Take() { return std::exchange(heard, {}); }

private:
    std::string heard;
};

class Pointer : public CanvasTest {
protected:
    // The camera stands at z -5, so objects with a smaller z are nearer to it; the cases with
    // colliders depend on this.
    Pointer() { scene().CreateObject("camera").AddComponent<Camera>().transform().SetPosition({0, 0, -5}); }

    Button& Counting(GameObject& object) {
        Button& button = object.AddComponent<Button>();
        button.onClick.Add([this] { ++clicks; });
        return button;
    }

    // The text and the hint are children below a mask, so a text longer than the field is clipped.
    // Wrapping is off to keep it on one line.
    InputField& FieldAt(Rect place) {
        GameObject& object = At(place);
        object.AddComponent<RectMask>();
        Text& text = CreateRectChild(object, "text").AddComponent<Text>();
        text.SetWordWrap(false);
        InputField& field = object.AddComponent<InputField>();
        field.SetParts(text, &CreateRectChild(object, "hint").AddComponent<Text>("hint"));
        return field;
    }

    // The strokes are queued together before a frame runs, so the field has to handle them in
    // order from one queue.
    void Press(std::initializer_list<KeyStroke> strokes) {
        for (const KeyStroke& stroke : strokes) engine.input.QueueKey(stroke);
        Frames();
    }

    const Vector2 middle{270, 480};
    int clicks = 0;
};

TEST_F(Pointer, WidgetsComeBeforeCollidersAndEventsBubbleUp) {
    GameObject& model = scene().CreateObject("model");
    model.CreateChild("part").AddComponent<BoxCollider>();
    Listener& listener = model.AddComponent<Listener>();
    GameObject& cover = At({{260, 470}, {20, 20}});
    Counting(cover);
    // The image sits on a child without a button, so the click has to bubble up to the cover. The
    // collider and the listener are split between child and parent in the same way.
    CreateRectChild(cover, "face").AddComponent<Image>();

    Tap(middle);
    EXPECT_TRUE(events.IsPointerOverUI(0));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(listener.Take(), "");

    cover.AddComponent<CanvasGroup>().blocksRaycasts = false;
    Tap(middle);
    EXPECT_FALSE(events.IsPointerOverUI(0));
    EXPECT_EQ(listener.Take(), "down up click ");

    // The finger leaves the model before it is lifted, so the pressed object still gets its up but
    // no click. A cancelled touch ends the same way.
    Drag(middle, {10, 10});
    Finger(TouchPhase::Ended, {10, 10});
    EXPECT_EQ(listener.Take(), "down up ");
    Finger(TouchPhase::Began, middle);
    Finger(TouchPhase::Canceled, middle);
    EXPECT_EQ(listener.Take(), "down up ");
}

TEST_F(Pointer, AWorldCanvasIsHitThroughTheCameraUnlessAColliderIsNearer) {
    GameObject& board = scene().CreateObject("board");
    board.AddComponent<Canvas>(RenderMode::WorldSpace);
    board.transform().SetLocalScale(Vector3(0.02f));
    board.transform().SetEulerAngles({0, 40, 0});
    board.AddComponent<Image>(Color::Rgb(0x00FF00));
    Counting(board);
    GameObject& box = scene().CreateObject("box");
    box.AddComponent<BoxCollider>();

    box.transform().SetPosition({0, 0, 2});
    Tap(board);
    // This tap at the left edge of the screen misses the turned board, so the count stays at one.
    Tap({5, 480});
    EXPECT_EQ(clicks, 1);
    box.transform().SetPosition({0, 0, -2});
    Tap(middle);
    EXPECT_EQ(clicks, 1);
    // The box blocks the tap but has no picture of its own, so the board is still seen.
    EXPECT_TRUE(Shows(Shot(), middle + Vector2(0, 100), Color::Rgb(0x00FF00), 0.5f));
}

TEST_F(Pointer, ACameraCanvasCoversItsCamerasPictureOnly) {
    GameObject& sheet = scene().CreateObject("sheet");
    Canvas& onCamera = sheet.AddComponent<Canvas>(RenderMode::ScreenSpaceCamera);
    GameObject& corner = CreateRectChild(sheet, "corner");
    RectTransform::Of(corner).Pin(anchor::kTopRight, {40, 40});
    corner.AddComponent<Image>();
    Counting(corner);
    // The 40 by 40 corner covers x 500 to 540 and y 920 to 960, so 505 lies inside and 495
    // outside.
    EXPECT_TRUE(Shows(Shot(), {505, 925}, Color::White()));
    EXPECT_TRUE(Shows(Shot(), {495, 925}, Color::Black()));
    Tap({520, 940});

    Camera& other = scene().CreateObject("off screen").AddComponent<Camera>();
    other.targetSize = Vector2(540, 960);
    // The canvas now belongs to a camera that draws into its own target, so it vanishes from the
    // screen and takes no further tap.
    onCamera.camera = other;
    Tap({520, 940});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Shows(Shot(), {520, 940}, Color::Black()));
}

TEST_F(Pointer, LockedCoveredAndClippedControlsTakeNoTap) {
    GameObject& window = At({{0, 0}, {100, 100}});
    window.AddComponent<RectMask>();
    CanvasGroup& group = window.AddComponent<CanvasGroup>();
    GameObject& wide = CreateRectChild(window, "wide");
    // The negative inset makes the toggle 200 wider than its window, so x 150 is on the toggle but
    // cut off by the mask.
    RectTransform::Of(wide).Fill({0, 0, -200, 0});
    Toggle& toggle = wide.AddComponent<Toggle>();
    toggle.onValueChanged.Add([&](bool) { ++clicks; });

    Tap({150, 50});
    group.interactable = false;
    Tap({50, 50});
    EXPECT_FALSE(TapPointOf(wide));
    group.interactable = true;
    GameObject& front = scene().CreateObject("front");
    front.AddComponent<Canvas>();
    // A fully transparent image still catches the tap, which keeps it from the toggle behind.
    front.AddComponent<Image>(Color::Clear());
    Tap({50, 50});
    EXPECT_FALSE(TapPointOf(wide));
    EXPECT_EQ(clicks, 0);

    canvas.sortingOrder = 1;
    Tap(wide);
    // The tap has already switched the toggle on, so setting the same value raises no event and
    // the count stays at one.
    toggle.SetOn(true);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(toggle.IsOn());
}

TEST_F(Pointer, APressShowsAndAButtonMayGoWhileItIsHeld) {
    GameObject& object = At({{0, 0}, {100, 100}});
    object.AddComponent<Image>();
    Counting(object);
    Finger(TouchPhase::Began, {50, 50});
    EXPECT_TRUE(Shows(Shot(), {50, 50}, {0.88f, 0.88f, 0.88f, 1}));
    Finger(TouchPhase::Ended, {50, 50});
    // The pressed tint needs a moment to go back to white.
    RunFor(0.3);
    EXPECT_TRUE(Shows(Shot(), {50, 50}, Color::White()));

    Finger(TouchPhase::Began, {50, 50});
    object.Destroy();
    Frames();
    Finger(TouchPhase::Ended, {50, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Pointer, FieldsEditWholeCharactersAndPassTheKeyboardOn) {
    InputField& name = FieldAt({{0, 100}, {200, 30}});
    InputField& secret = FieldAt({{0, 0}, {200, 30}});
    secret.password = true;
    Press({"lost"});
    Tap(name.gameObject());
    // Left puts the caret before the x, Backspace takes the whole two-byte ö and Delete the x. The
    // tag stays visible as typed text, and the line break does not get into it.
    Press({"<b>äöx", Key::Left, Key::Backspace, Key::Delete, "ü\n", Key::Enter});
    EXPECT_THAT(Texts(), ElementsAre("<b>äü", "hint"));

    // A tap at the left edge puts the caret at the start, so the mark lands before the old text.
    // Tab then moves the typing to the password field, which shows one dot per character.
    Tap({1, 115});
    Press({"!", Key::Tab, "pä"});
    EXPECT_THAT(Texts(), ElementsAre("!<b>äü", "••"));
    EXPECT_EQ(secret.GetText(), "pä");

    Press({std::string(80, 'w')});
    // The 80 letters are far wider than the field, so the text has to shift to keep the caret
    // within the mask.
    EXPECT_TRUE(ScreenRectOf(*secret.gameObject().Find("text/Caret")));
    Tap(middle);
    Press({"lost"});
    // Three bytes for pä and 80 letters; what was typed after the tap elsewhere is not added.
    EXPECT_EQ(secret.GetText().size(), 83u);
}

}  // namespace
}  // namespace quor::test
