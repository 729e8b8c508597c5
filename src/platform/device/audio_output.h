#pragma once

#include <memory>
#include <optional>

#include "platform/device/sound_reader.h"

namespace quor {

// One sound on its way to the sound card. It starts paused and falls silent when it is released.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void SetPlaying(bool playing) = 0;
    virtual void Seek(double seconds) = 0;
    // How far the card has come, in seconds; nothing once the sound has run out.
    virtual std::optional<double> Position() const = 0;
};

// The sound card, which mixes any number of voices. Main thread only. A device need not have one:
// playback then follows game time alone, and so repeats exactly.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Null when the card turns out not to work.
    virtual std::shared_ptr<Voice> CreateVoice(std::unique_ptr<SoundReader> sound) = 0;
};

}  // namespace quor
