/*
 * Mixes voices into one stream of stereo samples. The mixer keeps only weak references, so a voice
 * lasts as long as its owner holds it, and Mix takes strong ones for the length of a call. Each
 * voice guards its state with its own mutex but reads its sound outside it, so playing, seeking
 * and asking for the position do not wait for a slow read.
 */
#include "backends/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/log.h"

namespace quor {
namespace {

float Limited(float sample) {
    // NaN is tested apart because clamp would let it through.
    return std::isnan(sample) ? 0 : std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace

class Mixer::MixedVoice final : public Voice {
public:
    explicit MixedVoice(std::unique_ptr<SoundReader> sound) : sound(std::move(sound)) {}

    void SetPlaying(bool play) override {
        const std::lock_guard lock(mutex);
        playing = play;
    }

    void Seek(double seconds) override {
        const std::lock_guard lock(mutex);
        // The position moves at once, while the sound itself is moved by the next Pull of a
        // playing voice. Seeking also revives a voice that has run out.
        position = seekRequest = seconds;
    }

    std::optional<double> Position() const override {
        const std::lock_guard lock(mutex);
        return position;
    }

    // For the mixing thread: returns how many samples it wrote.
    std::size_t Pull(std::span<StereoSample> samples) {
        std::unique_lock lock(mutex);
        if (!playing || !position) return 0;
        const std::optional<double> seek = std::exchange(seekRequest, std::nullopt);
        lock.unlock();

        std::size_t count = 0;
        // If seeking or reading throws, count stays 0 and the voice ends below like one that is
        // finished.
        LogErrorsOf([&] {
            if (seek) sound->Seek(*seek);
            count = sound->Read(samples);
        });

        lock.lock();
        // A seek came in during the read, so these samples are from the old place. They are
        // dropped, and the request stays for the next Pull.
        if (seekRequest) return 0;
        *position += double(count) / kSoundRate;
        // A short read means the end: without a position the voice gives nothing more until it is
        // sought.
        if (count < samples.size()) position.reset();
        return count;
    }

private:
    const std::unique_ptr<SoundReader> sound;
    mutable std::mutex mutex;
    bool playing = false;
    std::optional<double> position = 0;
    std::optional<double> seekRequest;
};

std::shared_ptr<Voice> Mixer::CreateVoice(std::unique_ptr<SoundReader> sound) {
    const auto voice = std::make_shared<MixedVoice>(std::move(sound));
    const std::lock_guard lock(mutex);
    voices.push_back(voice);
    return voice;
}

std::vector<std::shared_ptr<Mixer::MixedVoice>> Mixer::LivingVoices() {
    const std::lock_guard lock(mutex);
    std::erase_if(voices, [](const auto& voice) { return voice.expired(); });
    std::vector<std::shared_ptr<MixedVoice>> living;
    for (const auto& voice : voices) {
        // An owner may let go between the clean-up and this line, so the lock can still fail.
        if (auto held = voice.lock()) living.push_back(std::move(held));
    }
    return living;
}

void Mixer::Mix(std::span<StereoSample> output) {
    std::ranges::fill(output, StereoSample{});
    scratch.resize(output.size());
    for (const auto& voice : LivingVoices()) {
        const std::size_t count = voice->Pull(scratch);
        for (std::size_t i = 0; i < count; ++i) {
            output[i].left += scratch[i].left;
            output[i].right += scratch[i].right;
        }
    }
    // Limits the sum and not each voice: 0.8 and 0.7 add up to 1.5 and come out as 1, while a
    // third voice at -0.6 would bring them back to 0.9.
    for (StereoSample& sample : output) sample = {Limited(sample.left), Limited(sample.right)};
}

}  // namespace quor
