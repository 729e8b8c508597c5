/*
 * Plays and shows real media files in the image, video, audio and document views, and judges them
 * by screen pictures, player state and log. The tests made with TEST_P run on a screen canvas and
 * on a tilted one in the world, so fitting and tapping have to work in both. The others use one
 * canvas or none, for screen shapes, failing files and early destruction. Loading goes on in the
 * background, so a test settles before it looks at a video, a sound or a page.
 */
#include "display/media/audio_view.h"
#include "display/media/file_not_found.h"
#include "display/media/image_view.h"
#include "display/media/pdf_view.h"
#include "display/media/video_view.h"
#include "display/media/viewer_test.h"
#include "platform/engine/draw_list.h"
#include "support/vector_matchers.h"

namespace quor::test {
namespace {

using MediaViews = ViewerTest;
// Reaches each TEST_P of ViewerTest linked into the program, including the one for PDF files.
// Tests without a parameter need the alias above, since one suite name cannot serve both TEST_P
// and TEST_F.
INSTANTIATE_TEST_SUITE_P(OnEachCanvas, ViewerTest,
                         testing::Values(RenderMode::ScreenSpaceOverlay, RenderMode::WorldSpace));

TEST_P(ViewerTest, AnImageKeepsItsShape) {
    auto& view = Make<ImageView>(BuildImageView, GetParam());
    view.Show("demo/files/aurora.jpg");
    EXPECT_FALSE(Shows(Shot("image-" + PlaceName()), {270, 540}, theme::kBackground));
    // The image takes the full width of 360 and its height follows from the 4:3 shape: 360 * 3 / 4
    // = 270.
    EXPECT_THAT(Vector3(view.image->Quad().rect.size, 0), IsNear(360, 270, 0));
}

TEST_P(ViewerTest, AVideoIsFittedAndFollowsTaps) {
    auto& view = Make<VideoView>(BuildVideoView, GetParam());
    const VideoPlayer& player = *view.videoPlayer;
    Button& button = *view.videoController->m_PlayButton;
    view.Show("demo/files/orbits.mp4");
    Settle();
    Shot("video-" + PlaceName());
    // A 16:9 video in a square is flattened to 9 / 16 = 0.5625. The button inside is stretched by
    // 16 / 9 = 1.7778, so that it keeps its own shape.
    EXPECT_THAT(view.transform().LocalScale(), IsNear(1, 0.5625, 1));
    EXPECT_THAT(button.transform().LocalScale(), IsNear(1, 1.7778, 1));
    EXPECT_FALSE(player.IsPlaying());

    Tap(button.gameObject());
    RunFor(3);
    EXPECT_TRUE(
        Shows(Shot("video-playing-" + PlaceName()), kMiddle - Vector2(0, 10), {1, 0.92f, 0.68f, 1}, 0.1f));
    // Three seconds are a quarter of the video's twelve.
    EXPECT_NEAR(view.videoController->m_ProgressBar->fillAmount, 0.25, 0.01);
    Tap(kMiddle);
    EXPECT_TRUE(!player.IsPlaying() && button.Enabled());
    // A tap beside the middle counts as well, as the whole picture starts and pauses the video.
    Tap(kMiddle + Vector2(120, 0));
    EXPECT_TRUE(player.IsPlaying() && !button.Enabled());

    // Coming back to the app must leave the video paused, with the button there to resume it.
    engine.SetPaused(true);
    engine.SetPaused(false);
    EXPECT_TRUE(!player.IsPlaying() && button.Enabled());

    // With 0.2 seconds left, half a second runs past the end, and the button has to return.
    view.videoPlayer->SetTime(11.8);
    view.Play();
    RunFor(0.5);
    EXPECT_TRUE(button.Enabled());
    view.gameObject().Destroy();
    Frames();
    EXPECT_THAT(log.Entries(),
                testing::IsSupersetOf({"Showing view", "Play Video", "Started: view", "Pause Video",
                                       "Seek Completed: view", "Loop Point Reached: view", "Cleaning view"}));
}

TEST_F(MediaViews, AnUprightVideoFitsAWideScreen) {
    device.screen = {.width = 960, .height = 540};
    auto& view = Make<VideoView>(BuildVideoView);
    view.Show(kFixtures + "turned.mp4");
    Settle();
    // An upright picture is limited by the height of 540, so its width is 300 and not the screen's
    // 960.
    EXPECT_THAT(Vector3(ScreenRectOf(view.gameObject())->size, 0), IsNear(300, 540, 0));
}

TEST_F(MediaViews, ASoundPlaysAtOnceAndShowsControlsWhenAsked) {
    auto& view = *Instantiate(BuildAudioView, "view", scene()).GetComponent<AudioView>();
    view.Show("demo/files/lullaby.mp3");
    Settle();
    RunFor(6);
    EXPECT_TRUE(view.audioSource->IsPlaying());
    // No text is on the screen until the controls are asked for; the sound plays without them.
    EXPECT_TRUE(Texts().empty());

    view.ShowControls();
    Shot("audio");
    EXPECT_EQ(Texts().at(0), "0:06");
    Tap(Require(scene().Find("playButton")));
    EXPECT_FALSE(view.audioSource->IsPlaying());

    view.Play();
    view.CleanUp();
    EXPECT_FALSE(view.audioSource->IsPlaying());
    Frames();
    EXPECT_EQ(log.Count("Cleaning view"), 1);
}

TEST_F(MediaViews, AMissingFileIsAnErrorAndAMistypedOneShowsNothing) {
    // Taken before any view exists, as the picture that failed views must not change.
    const Bitmap empty = Shot();
    auto& image = Make<ImageView>(BuildImageView);
    auto& video = Make<VideoView>(BuildVideoView);
    auto& audio = Make<AudioView>(BuildAudioView);
    auto& document = Make<PDFView>(BuildPdfView);
    EXPECT_THROW(image.Show("missing"), FileNotFoundError);
    EXPECT_THROW(video.Show("missing"), FileNotFoundError);
    EXPECT_THROW(audio.Show("missing"), FileNotFoundError);
    EXPECT_THROW(document.Show("missing"), FileNotFoundError);

    // These files exist, so Show does not throw. The failure comes while loading and leaves one
    // error for each view.
    image.Show(kFixtures + "pages.pdf");
    video.Show(kFixtures + "pages.pdf");
    audio.Show(kFixtures + "counter.mp4");
    audio.ShowControls();
    document.Show(kFixtures + "tone.mp3");
    Settle();
    EXPECT_TRUE(Shot().pixels == empty.pixels);
    EXPECT_EQ(log.Errors().size(), 4);
    EXPECT_TRUE(log.Contains("pages.pdf\nError Message: "));
}

TEST_F(MediaViews, MayBeDestroyedWhileTheyLoad) {
    Make<VideoView>(BuildVideoView).Show(kFixtures + "counter.mp4");
    Make<AudioView>(BuildAudioView).Show(kFixtures + "tone.mp3");
    Make<PDFView>(BuildPdfView).Show(kFixtures + "pages.pdf");
    // Destroys the canvases with loads still running. No task may stay waiting for a view that is
    // gone, and nothing may be logged as an error.
    for (Canvas* stage : scene().FindObjectsOfType<Canvas>()) stage->gameObject().Destroy();
    Frames(2);
    EXPECT_EQ(engine.loop.WaitingTasks(), 0);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace quor::test
