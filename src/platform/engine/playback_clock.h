#pragma once

#include <memory>

#include "platform/device/audio_output.h"

namespace quor {

// The position of something that plays. It moves with game time; while its sound is heard, the
// sound card corrects it, so what is shown stays with what is heard.
class PlaybackClock {
public:
    static bool HasSoundCard();

    // Plays `sound` from the current position whenever the clock runs; null ends the sound.
    void SetSound(std::unique_ptr<SoundReader> sound);

    double Time() const { return time; }
    // What is negative or no number counts as 0, what lies beyond `length` as that.
    void Seek(double seconds, double length);
    void SetRunning(bool value);
    // Call once a frame.
    void Advance(double deltaSeconds);

private:
    std::shared_ptr<Voice> voice;
    double time = 0;
    bool running = false;
};

}  // namespace quor
