/*
 * Runs the playback actions against engine components and reads the outcome back from the
 * component itself. Sound and video share one sequence, templated on the player type: play, pause,
 * seek and stop, then a destroyed player and an object of the wrong kind. Clips take a separate
 * path because they are addressed by game object and clip name; there the x coordinate of an
 * animated object shows the time reached.
 */
#include "action_test.h"
#include "backends/media/ffmpeg_decoder.h"
#include "platform/engine/animation.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/video_player.h"

namespace quor::test {
namespace {

class MediaActionsTest : public ActionTest {
protected:
    // Plays, pauses, seeks and stops, through the actions whose names begin with `family`.
    template <class Player>
    void Operate(const std::string& family, const std::string& input, Player& player) {
        // Taken once, so that the same reference is still passed after the player has been
        // destroyed.
        const Value medium = Handle(player);
        Do(family + "Play", {{input, medium}});
        RunUntil([&] { return player.Time() > 0.1; });
        Do(family + "Pause", {{input, medium}});
        const double held = player.Time();
        Frames(10);
        EXPECT_TRUE(held > 0.1 && player.Time() == held);
        Do(family + "SetTime", {{input, medium}, {"time", 0.75f}});
        // 0.75 has an exact float form, so the float input and the time read back can be compared
        // for equality.
        EXPECT_EQ(player.Time(), 0.75);
        Do(family + "Stop", {{input, medium}});
        EXPECT_EQ(player.Time(), 0);

        player.Destroy();
        Frames();
        // A lost player is noticed before the time is read: the text would not convert to a
        // number, yet the run goes on. The callers check the message this leaves behind.
        EXPECT_TRUE(Do(family + "SetTime", {{input, medium}, {"time", "never asked for"}}));
        // An object that is no player at all ends the run instead.
        EXPECT_FALSE(Do(family + "Play", {{input, Ref(root)}}));
    }
};

TEST_F(MediaActionsTest, AClipIsPlayedHeldSoughtAndStopped) {
    GameObject& walker = root.CreateChild("walker");
    auto& animation = walker.AddComponent<Animation>();
    animation.targets = {walker};
    // Its x is the clip's time.
    const AnimationTrack track{.times = {0, 10}, .values = {{}, {10, 0, 0, 0}}};
    animation.states = {{.clip = std::make_shared<AnimationClip>(AnimationClip{"walk", {track}})}};
    const auto xAfter = [&](const std::string& action, Values inputs = {}) {
        // Keys already present win over inserted ones, so a caller can replace the walker or the
        // clip name.
        inputs.insert({{"gameobject", Ref(walker)}, {"animation", "walk"}});
        EXPECT_TRUE(Do("Animation" + action, inputs));
        Frames(29);  // and one more as the next action is attached
        return walker.transform().Position().x;
    };

    // Thirty frames make half a second, which at double speed moves the clip from 0 to 1. At speed
    // 1 the same wait later adds 0.5 to 4.
    EXPECT_NEAR(xAfter("Play", {{"speed", 2.f}}), 1, 0.05);
    EXPECT_EQ(pulled, (Strings{"gameobject", "animation", "speed"}));
    EXPECT_NEAR(xAfter("Pause"), 1, 0.05);
    EXPECT_NEAR(xAfter("SetTime", {{"time", 4.f}}), 4, 0.05);
    EXPECT_NEAR(xAfter("Play", {{"speed", 1.f}}), 4.5, 0.05);
    xAfter("Stop");
    EXPECT_FALSE(animation.IsPlaying());

    // The unknown clip is reported before the speed is read, so the text in its place does no
    // harm.
    xAfter("Play", {{"animation", "fly"}, {"speed", "never asked for"}});
    EXPECT_TRUE(Reported("GameObject walker has no animation with name 'fly'"));
    xAfter("Stop", {{"gameobject", Ref(root)}});
    EXPECT_TRUE(Reported("GameObject hast no Animation component"));
    xAfter("Stop", {{"gameobject", Value()}});
    EXPECT_TRUE(Reported("No gameobject was provided"));
}

TEST_F(MediaActionsTest, ASoundIsPlayedPausedSoughtAndStopped) {
    auto& audio = root.AddComponent<AudioSource>();
    // 8000 samples at 8000 a second last one second, which leaves room for the seek to 0.75.
    audio.SetClip(AudioClip::Create("silence", 8000, 1, 8000));
    Operate("Audio", "audio", audio);
    EXPECT_TRUE(Reported("AudioSource was null"));
}

TEST_F(MediaActionsTest, AVideoIsPlayedPausedSoughtAndStopped) {
    device.Install<MediaDecoder>(std::make_unique<FfmpegDecoder>(VideoPacing::WaitForPictures));
    auto& video = root.AddComponent<VideoPlayer>();
    video.url = "tests/fixtures/media/counter.mp4";
    Operate("Video", "video", video);
    EXPECT_TRUE(Reported("Video player was null"));
}

}  // namespace
}  // namespace quor::test
