#pragma once

#include <mutex>
#include <vector>

#include "platform/device/audio_output.h"

namespace quor {

// Adds up the voices that play. Mix may run on a thread of its own, which then does all reading of
// the sounds; the main thread never waits for that.
class Mixer final : public AudioOutput {
public:
    std::shared_ptr<Voice> CreateVoice(std::unique_ptr<SoundReader> sound) override;

    // Writes the next stretch of sound. A voice whose sound fails is logged and runs out.
    void Mix(std::span<StereoSample> output);

private:
    class MixedVoice;

    std::vector<std::shared_ptr<MixedVoice>> LivingVoices();

    std::mutex mutex;
    std::vector<std::weak_ptr<MixedVoice>> voices;
    std::vector<StereoSample> scratch;
};

}  // namespace quor
