/*
 * Plays real media files through the decoder and checks pictures, sound and the order of events.
 * Without a sound card, game time drives playback, and the tests advance it themselves. With the
 * mixer installed, the sound taken from it sets the pace instead, so listening also moves the
 * video on.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>

#include <gmock/gmock.h>

#include "backends/audio/mixer.h"
#include "backends/media/ffmpeg_decoder.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/texture.h"
#include "platform/engine/video_player.h"
#include "support/engine_test.h"

namespace quor {
namespace {

using testing::ElementsAre;

class Playback : public test::EngineTest {
protected:
    Playback() {
        device.Install<MediaDecoder>(std::make_unique<FfmpegDecoder>(VideoPacing::WaitForPictures));
        player.url = "tests/fixtures/media/counter.mp4";
        player.targetTexture = texture;
        player.prepareCompleted.Add([this] { events.emplace_back("prepared"); });
        player.started.Add([this] { events.emplace_back("started"); });
        player.seekCompleted.Add([this] { events.emplace_back("sought"); });
        player.loopPointReached.Add([this] { events.emplace_back("end"); });
        player.errorReceived.Add([this](const std::string&) { events.emplace_back("error"); });
    }

    void PlayVideo() {
        player.Play();
        // A video that fails stops playing without ever being prepared, so the first condition
        // keeps this from waiting on it.
        RunUntil([&] { return !player.IsPlaying() || player.IsPrepared(); });
        Frames();
    }
    // The fixture's pictures carry their number as brightness in steps of 8. Rounding absorbs
    // small losses from compression: 83 / 8 still gives 10.
    long Picture() const { return std::lround(texture->Pixels().At(70, 20)[0] / 8.0); }

    // Stands in for the sound card: takes that much sound and returns its peak.
    static float Listen(Mixer& card, double seconds) {
        std::vector<StereoSample> samples(std::lround(seconds * kSoundRate));
        card.Mix(samples);
        return std::ranges::max(samples, {}, &StereoSample::left).left;
    }

    std::shared_ptr<Texture> texture = std::make_shared<Texture>(1, 1);
    GameObject& object = scene().CreateObject("media");
    VideoPlayer& player = object.AddComponent<VideoPlayer>();
    AudioSource& source = object.AddComponent<AudioSource>();
    std::vector<std::string> events;
};

TEST_F(Playback, AVideoFollowsGameTimeThroughPauseSeekAndEnd) {
    PlayVideo();
    // Ten pictures make a second, so 1.05 lies in the middle of picture 10, and a frame more or
    // less does not change the result.
    RunFor(1.05);
    EXPECT_EQ(Picture(), 10);
    player.Pause();
    RunFor(1);
    EXPECT_EQ(player.Frame(), 10);

    player.SetTime(2.55);
    Frames();
    EXPECT_EQ(Picture(), 25);
    player.Play();
    // 2.55 + 0.6 passes the end at 3 seconds. Playing again then starts from the beginning without
    // preparing anew.
    RunFor(0.6);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.Frame(), 30);

    player.Play();
    RunFor(0.15);
    EXPECT_EQ(Picture(), 1);
    EXPECT_THAT(events, ElementsAre("prepared", "started", "sought", "started", "end", "started"));
}

TEST_F(Playback, AStoppedVideoPreparesAgainAndTakesAnyTime) {
    player.Play();
    // Stops while the video is still being prepared. The events below hold a single "prepared", so
    // the abandoned attempt reports nothing.
    player.Stop();
    player.SetTime(2.01);
    PlayVideo();
    EXPECT_EQ(Picture(), 20);
    // Not a number counts as the beginning, and infinity as the end.
    player.SetTime(NAN);
    Frames();
    EXPECT_EQ(Picture(), 0);
    player.SetTime(INFINITY);
    Frames(2);
    EXPECT_THAT(events, ElementsAre("prepared", "sought", "started", "sought", "sought", "end"));
}

TEST_F(Playback, ABadVideoReportsOneErrorAndShowsNothing) {
    player.url = "tests/fixtures/media/tone.mp3";
    PlayVideo();
    EXPECT_THAT(events, ElementsAre("error"));
    EXPECT_EQ(texture->Width(), 1);
}

TEST_F(Playback, PicturesKeepToTheSoundCardAndEverythingGoesWithTheObject) {
    const auto openFiles = [] {
        // The listing opens a descriptor of its own, but does so in both counts, so the comparison
        // holds.
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
    };
    const auto filesBefore = openFiles();
    Mixer& card = device.Install<AudioOutput>(std::make_unique<Mixer>());
    PlayVideo();
    EXPECT_LT(Listen(card, 0.9), 0.05);
    EXPECT_GT(Listen(card, 0.35), 0.3);
    Frames();
    // No game time was run on purpose: the card took 0.9 + 0.35 = 1.25 seconds of sound, which
    // puts the video at picture 12.
    EXPECT_EQ(Picture(), 12);

    object.Destroy();
    Frames();
    EXPECT_EQ(Listen(card, 0.1), 0);
    EXPECT_EQ(openFiles(), filesBefore);
}

TEST_F(Playback, AClipRunsByGameTimeWithoutASoundCard) {
    source.SetClip(Await(AudioClip::Load("tests/fixtures/media/tone.mp3")));
    source.Play();
    RunFor(1);
    source.Pause();
    RunFor(1);
    source.Play();
    RunFor(0.5);
    // The paused second does not count. Calling Play on a source that is already playing starts it
    // over.
    EXPECT_NEAR(source.Time(), 1.5, 1e-3);
    source.Play();
    EXPECT_EQ(source.Time(), 0);

    source.SetTime(2.9);
    RunFor(0.3);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0);
}

TEST_F(Playback, AGeneratedClipIsHeardFromItsPositionButNotInTheBackground) {
    Mixer& card = device.Install<AudioOutput>(std::make_unique<Mixer>());
    source.SetClip(AudioClip::Create("ramp", 20, 1, 10, {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f}));
    source.SetTime(0.2);
    source.Play();
    // At 10 samples a second, 0.2 seconds is the sample 0.2. Half a sample later the ramp has
    // risen to 0.25, so values in between are interpolated.
    EXPECT_NEAR(Listen(card, 0.05), 0.25, 1e-3);
    engine.SetPaused(true);
    EXPECT_EQ(Listen(card, 0.05), 0);
    engine.SetPaused(false);
    // Goes on from 0.25, so the silence in the background used up none of the clip.
    EXPECT_NEAR(Listen(card, 0.05), 0.3, 1e-3);
    object.SetActive(false);
    EXPECT_EQ(Listen(card, 0.05), 0);
}

}  // namespace
}  // namespace quor
