#pragma once

#include <cstdint>

#include "backends/audio/mixer.h"

namespace quor {

// The default sound card through SDL. It is opened for the first voice, so that starting the app
// does not wait for a sound server.
class SdlAudioOutput final : public AudioOutput {
public:
    ~SdlAudioOutput() override;

    std::shared_ptr<Voice> CreateVoice(std::unique_ptr<SoundReader> sound) override;

private:
    void OpenCard();

    Mixer mixer;
    bool tried = false;
    std::uint32_t card = 0;
};

}  // namespace quor
