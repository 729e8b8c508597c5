/*
 * Plays a clip by keeping a state and a PlaybackClock in step. Play opens the sound and starts the
 * clock, Update advances it each frame, and reaching the clip's length stops and rewinds.
 */
#include "platform/engine/audio_source.h"

#include "platform/core/log.h"
#include "platform/engine/engine.h"

namespace quor {

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    Stop();
    clip = std::move(value);
}

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    if (state == State::Playing) SetTime(0);
    // After a pause the clock still has its sound, so one is opened only from Stopped. If opening
    // fails, the error is logged and the source still counts as playing.
    if (state == State::Stopped && PlaybackClock::HasSoundCard()) {
        LogErrorsOf([&] { clock.SetSound(clip->Open()); });
    }
    state = State::Playing;
    clock.SetRunning(!Engine::Current().IsPaused());
}

void AudioSource::Pause() {
    if (state != State::Playing) return;
    state = State::Paused;
    clock.SetRunning(false);
}

void AudioSource::Stop() {
    state = State::Stopped;
    // A new clock drops both the sound and the position.
    clock = {};
}

void AudioSource::SetTime(double seconds) {
    clock.Seek(seconds, clip ? clip->Length() : 0);
}

void AudioSource::Update() {
    if (state != State::Playing) return;
    clock.Advance(Engine::Current().DeltaTime());
    if (clock.Time() >= clip->Length()) Stop();
}

std::shared_ptr<Component> AudioSource::Clone() const {
    // The copy shares the clip but starts stopped, at the beginning.
    const auto copy = std::make_shared<AudioSource>();
    copy->clip = clip;
    return copy;
}

}  // namespace quor
