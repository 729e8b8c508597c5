#include "backends/audio/mixer.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "backends/audio/sdl_audio_output.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace quor {
namespace {

// A tenth of a second at one level; seeking beyond that fails.
class Level final : public SoundReader {
public:
    explicit Level(float level) : level(level) {}

    std::size_t Read(std::span<StereoSample> samples) override {
        const std::size_t count = std::min(samples.size(), kSoundRate / 10 - position);
        std::ranges::fill(samples.first(count), StereoSample{level, -level});
        position += count;
        return count;
    }
    void Seek(double seconds) override {
        if (seconds > 0.1) throw Error("damaged");
        position = static_cast<std::size_t>(seconds * kSoundRate);
    }

private:
    float level;
    std::size_t position = 0;
};

std::shared_ptr<Voice> Play(AudioOutput& output, float level) {
    auto voice = output.CreateVoice(std::make_unique<Level>(level));
    if (voice) voice->SetPlaying(true);
    return voice;
}

// Mixes a hundredth of a second.
StereoSample LastOfNext(Mixer& mixer) {
    std::array<StereoSample, kSoundRate / 100> samples;
    mixer.Mix(samples);
    return samples.back();
}

TEST(Mixer, AddsTheVoicesThatPlayAndClips) {
    Mixer mixer;
    const auto quiet = Play(mixer, 0.25f), other = Play(mixer, 0.5f);
    EXPECT_EQ(LastOfNext(mixer).left, 0.75f);

    auto loud = Play(mixer, 0.9f);
    EXPECT_EQ(LastOfNext(mixer).right, -1);

    loud.reset();
    other->SetPlaying(false);
    EXPECT_EQ(LastOfNext(mixer).left, 0.25f);
    EXPECT_DOUBLE_EQ(*quiet->Position(), 0.03);
    EXPECT_DOUBLE_EQ(*other->Position(), 0.02);
}

TEST(Mixer, AVoiceRunsOutAtItsEndOrErrorUntilItIsRewound) {
    const test::LogCapture log;
    Mixer mixer;
    const auto voice = Play(mixer, 0.25f);
    for (const double seconds : {0.095, 5.0}) {
        voice->Seek(seconds);
        EXPECT_EQ(LastOfNext(mixer).left, 0);
        EXPECT_FALSE(voice->Position());
        voice->Seek(0);
        EXPECT_EQ(LastOfNext(mixer).left, 0.25f);
    }
    EXPECT_EQ(log.Count("damaged"), 1);
}

TEST(SdlAudioOutput, FeedsTheCardOrDoesWithoutOne) {
    const test::TempFolder folder;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder / "card.raw").c_str(), 1);
    {
        SdlAudioOutput output;
        const auto voice = Play(output, 0.25f);
        ASSERT_TRUE(voice);
        while (voice->Position()) std::this_thread::yield();
    }
    const StereoSample sample{0.25f, -0.25f};
    EXPECT_NE(ReadFile(folder / "card.raw")->find(reinterpret_cast<const char*>(&sample), 0, sizeof sample),
              std::string::npos);

    setenv("SDL_AUDIODRIVER", "missing", 1);
    SdlAudioOutput output;
    EXPECT_FALSE(Play(output, 0.25f));
}

}  // namespace
}  // namespace quor
