#pragma once

#include <memory>

#include "platform/engine/audio_clip.h"
#include "platform/engine/component.h"
#include "platform/engine/playback_clock.h"

namespace quor {

// Plays a clip once. Without a clip, or while it is switched off, it plays nothing; switching it off
// stops it. While the application is in the background it waits.
class AudioSource final : public Component {
public:
    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    // Stops what is playing.
    void SetClip(std::shared_ptr<AudioClip> value);

    // Goes on from the current position; a source that is playing starts over.
    void Play();
    void Pause();
    // Also rewinds, as does reaching the end.
    void Stop();
    bool IsPlaying() const { return state == State::Playing; }

    // In seconds, kept within the clip.
    double Time() const { return clock.Time(); }
    void SetTime(double seconds);

private:
    enum class State { Stopped, Playing, Paused };

    void Update() override;
    void OnDisable() override { Stop(); }
    void OnApplicationPause(bool paused) override { clock.SetRunning(IsPlaying() && !paused); }
    std::shared_ptr<Component> Clone() const override;

    std::shared_ptr<AudioClip> clip;
    PlaybackClock clock;
    State state = State::Stopped;
};

}  // namespace quor
