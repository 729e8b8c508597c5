// A frame that would look as the last one is not drawn. These journeys hold that the picture still changes
// in the very next frame after each kind of change that can be seen.
#include "display/content_entry_display.h"
#include "platform/core/errors.h"
#include "platform/engine/material.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scene.h"
#include "platform/engine/texture.h"
#include "platform/engine/video_player.h"
#include "platform/widgets/image.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/text.h"
#include "support/journey/main_scene_test.h"
#include "ui/panels/busy_panel.h"

namespace quor::test {
namespace {

// The length of one frame in seconds, so that a wait of this length lets one frame pass.
constexpr double kFrame = 1.0 / 60;

class DrawingJourney : public MainSceneTest {
protected:
    // Runs frames until one is not drawn, since it looks as the last.
    void ExpectRest(const std::string& where) {
        // Allows three seconds of frames for fades and springs to end. A failure is recorded
        // without stopping the test.
        for (int frame = 0; frame < 180; ++frame) {
            app->Wait(kFrame);
            if (!app->Draw()) return;
        }
        ADD_FAILURE() << where << " never comes to rest";
    }

    // From rest, `change` is seen in the next frame.
    void ExpectSeen(const std::string& what, const std::function<void()>& change) {
        // The screen must be still first; otherwise a fade that is still running could change the
        // picture and hide that `change` itself was missed.
        ExpectRest("before " + what);
        const Bitmap before = app->Shot();
        change();
        app->Wait(kFrame);
        EXPECT_NE(app->Shot().pixels, before.pixels) << what << " is not seen";
    }

    // How many of the next `frames` frames look different from the one before.
    int Changes(int frames) {
        // Each frame is compared with the one just before it, not with the first, so a picture
        // that changes and then changes back counts twice. The result lies between 0 and `frames`.
        int changes = 0;
        Bitmap last = app->Shot();
        for (int frame = 0; frame < frames; ++frame) {
            app->Wait(kFrame);
            Bitmap next = app->Shot();
            changes += next.pixels != last.pixels;
            last = std::move(next);
        }
        return changes;
    }

    // Returns the first match and throws when there is none, so callers can use the reference
    // unchecked while the widget lives.
    template <class Widget>
    Widget& Find(const std::function<bool(Widget&)>& matches) {
        for (Widget* widget : app->scene().FindObjectsOfType<Widget>()) {
            if (matches(*widget)) return *widget;
        }
        throw Error("No such widget");
    }
    // From the archive, whose groups are closed.
    void Open(const std::string& group, const std::string& entry) {
        ScrollTo(group);
        app->Tap(group);
        // Gives the group time to unfold before the entry in it is tapped.
        app->Wait(0.5);
        Play(entry);
    }
    // The whole text must match. Once a test has changed a text, the widget is found by its new
    // text only.
    Text& TextOf(const std::string& shown) {
        return Find<Text>([&](Text& text) { return text.PlainText() == shown; });
    }
};

TEST_F(DrawingJourney, ScreensRestAndEachChangeOfAWidgetIsSeenInTheNextFrame) {
    StartMain();
    ExpectRest("the main menu");

    ExpectSeen("a new text", [&] { TextOf("Archive").SetText("Everything"); });
    ExpectSeen("a colour", [&] {
        // Picks an image that is more than half opaque, since a new colour on a nearly transparent
        // one might not show.
        Find<Image>([](Image& image) { return image.IsActiveAndEnabled() && image.color.a > 0.5f; }).color =
            Color::Rgb(0xFF00FF);
    });
    ExpectSeen("a new layout", [&] {
        LayoutGroup& card = *TextOf("Scan a marker").gameObject().GetComponentInParent<LayoutGroup>();
        // The settings are copied, changed and set as a whole, so the rest of the layout stays as
        // it was.
        LayoutSettings wider = card.Settings();
        wider.spacing += 30;
        card.SetSettings(wider);
    });
    ExpectSeen("a hidden card", [&] { TextOf("Everything").gameObject().SetActive(false); });

    ScrollView& menu = Find<ScrollView>([](ScrollView& view) { return view.IsActiveAndEnabled(); });
    ExpectSeen("scrolling", [&] { menu.ScrollTo(menu.Offset() + 60); });
    ExpectSeen("scrolling back", [&] { menu.ScrollTo(0); });
    // The finger stays down after this step, which holds the list past its end. Lifting it below
    // is what lets the list spring back.
    ExpectSeen("pulling past the top", [&] {
        app->Touch(0, TouchPhase::Began, {270, 600});
        app->Wait(kFrame);
        app->Touch(0, TouchPhase::Moved, {270, 500});
    });
    app->Touch(0, TouchPhase::Ended, {270, 500});
    // Every one of the three frames must differ, so a spring that skips a frame fails.
    EXPECT_EQ(Changes(3), 3) << "the list springing back";

    ExpectSeen("the busy panel", [&] { ui().busyPanel->Hold(BlendMode::INSTANT); });
    EXPECT_EQ(Changes(10), 10) << "the busy spinner";
    // Ends the hold from above. The spinner would otherwise go on turning, and the screen could
    // not come to rest.
    ui().busyPanel->Release();

    ExpectSeen("a screen fading in", [&] { ui().SwitchGUI(GUIState::HELP_GUI); });
    EXPECT_EQ(Changes(3), 3) << "the fade";
    ExpectRest("help");
    GoBack();
    OpenArchive();
    ExpectRest("the archive");
}

TEST_F(DrawingJourney, TheCaretBlinksOnAStillScreen) {
    Start("StartSceneQR");
    app->Until("Choose a project");
    app->Tap("Log in");
    app->Tap("inputLoginEmail");
    // Without the focus there is no caret to watch, so the test stops here.
    ASSERT_NE(InputField::Focused(app->scene()), nullptr);

    // Over two seconds the caret shows and hides at least three times, and in between nothing is drawn.
    Bitmap last = app->Shot();
    int changes = 0, still = 0;
    for (int frame = 0; frame < 120; ++frame) {
        app->Wait(kFrame);
        // A frame that is not drawn leaves the picture as it was, so only drawn frames are
        // compared.
        if (!app->Draw()) {
            ++still;
            continue;
        }
        Bitmap next = app->Shot();
        changes += next.pixels != last.pixels;
        last = std::move(next);
    }
    EXPECT_GE(changes, 3);
    // Of 120 frames, at most 19 may be drawn, so a field that redraws all the time fails even if
    // its caret blinks correctly.
    EXPECT_GT(still, 100);
}

TEST_F(DrawingJourney, ModelsMediaAndTheCameraAreSeenWhenTheyChange) {
    // Set before the start, for the scanner at the end of this journey.
    options.camera = "demo/files/desk.mp4";
    StartMain();
    OpenArchive();
    Open("Interactive", "Showroom");
    ExpectRest("a still model");

    // Searches anew on each call. Shadows are passed over, as are renderers without materials,
    // because the steps below use the first material.
    const auto model = [&]() -> Renderer& {
        for (Renderer* renderer : app->scene().FindObjectsOfType<Renderer>()) {
            if (renderer->IsActiveAndEnabled() && renderer->gameObject().name != "Shadow" &&
                !renderer->sharedMaterials.empty())
                return *renderer;
        }
        throw Error("No model");
    };
    ExpectSeen("a turn", [&] {
        Transform& turned = model().transform();
        // Adds 30 degrees about the model's own upright axis to the rotation it already has.
        turned.SetLocalRotation(turned.LocalRotation() * AngleAxis(30, Vector3(0, 1, 0)));
    });
    ExpectSeen("a material's colour",
               [&] { model().sharedMaterials[0]->SetMainColor(Color::Rgb(0x00FF00)); });
    // Made outside the step, because a later step changes the pixels of this same texture.
    const auto texture = std::make_shared<Texture>(4, 4, Color::Rgb(0x0000FF));
    ExpectSeen("a new texture", [&] {
        Material& material = *model().sharedMaterials[0];
        material.shader = &Shader::Lit();
        // White replaces the green of the step before, so that the texture's own colour can show.
        material.SetMainColor(Color::White());
        material.SetMainTexture(texture);
    });
    // The material is not touched here: blue turns to yellow inside the texture, and that alone
    // must cause a new picture.
    ExpectSeen("a texture's pixels",
               [&] { texture->SetPixels(Texture(4, 4, Color::Rgb(0xFFFF00)).Pixels()); });
    GoBack();

    Open("Interactive", "Wind-up car");
    EXPECT_EQ(Changes(5), 5) << "an animation";
    GoBack();

    Open("Media", "Orbits");
    ExpectRest("a video that waits for its play button");
    VideoPlayer& video = *app->scene().FindObjectOfType<VideoPlayer>();
    video.Play();
    // A video may have fewer pictures than the screen has frames, so 10 changes in half a second
    // are enough.
    EXPECT_GE(Changes(30), 10) << "a video";
    video.Pause();
    ExpectRest("a paused video");
    GoBack();
    Open("Media", "Night Sky Guide");
    ExpectRest("a page of a document");
    GoBack();
    // The first step back leaves the document, the second the archive, so the scanner's button can
    // be reached.
    GoBack();

    // The scanner draws once for each new picture of the camera, not in every frame.
    app->Tap("markerScannerButton");
    Settle();
    int drawn = 0;
    for (int frame = 0; frame < 60; ++frame) {
        app->Wait(kFrame);
        drawn += app->Draw();
    }
    EXPECT_GT(drawn, 10);
    // One second of the clip gives about 30 pictures, and one more is allowed for where the count
    // begins.
    EXPECT_LE(drawn, 31) << "the clip has 30 pictures a second";
}

}  // namespace
}  // namespace quor::test
