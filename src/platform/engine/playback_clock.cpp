/*
 * Keeps a playing position that runs on game time and, when a voice reports its own position,
 * follows that if the two drift apart.
 */
#include "platform/engine/playback_clock.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"

namespace quor {
namespace {

// The card moves in jumps of a buffer; following each one would make pictures stutter.
constexpr double kToleratedDrift = 0.06;

}  // namespace

bool PlaybackClock::HasSoundCard() {
    return Engine::Current().device.Has<AudioOutput>();
}

void PlaybackClock::SetSound(std::unique_ptr<SoundReader> sound) {
    voice = sound ? Engine::Current().device.Get<AudioOutput>().CreateVoice(std::move(sound)) : nullptr;
    if (!voice) return;
    // A new voice has to catch up with a clock that is already under way.
    if (time > 0) voice->Seek(time);
    voice->SetPlaying(running);
}

void PlaybackClock::Seek(double seconds, double length) {
    // The comparison is false for NaN too, so that becomes 0.
    time = seconds > 0 ? std::min(seconds, length) : 0;
    if (voice) voice->Seek(time);
}

void PlaybackClock::SetRunning(bool value) {
    running = value;
    if (voice) voice->SetPlaying(running);
}

void PlaybackClock::Advance(double deltaSeconds) {
    if (!running) return;
    time += deltaSeconds;
    const std::optional<double> heard = voice ? voice->Position() : std::nullopt;
    // With the clock at 2.00, a voice at 1.95 changes nothing, while one at 1.90 sets it to 1.90.
    if (heard && std::abs(*heard - time) > kToleratedDrift) time = *heard;
}

}  // namespace quor
