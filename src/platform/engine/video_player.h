#pragma once

#include <memory>
#include <string>

#include "platform/core/event.h"
#include "platform/device/media_decoder.h"
#include "platform/engine/component.h"
#include "platform/engine/playback_clock.h"

namespace quor {

// A video that is known by a name.
struct VideoClip {
    std::string name;
    std::string originalPath;
    VideoInfo info;
};

// Plays a local video file once, with its sound, into a texture. Switching it off pauses it.
// Its events are raised from the frame loop, never from within one of its own calls.
class VideoPlayer final : public Component {
public:
    // Opens the file on a worker and then shows the picture at the current position.
    void Prepare();
    // Prepares first when needed; after the end it starts over.
    void Play();
    void Pause();
    // Rewinds and lets go of the file, the decoder and its threads.
    void Stop();

    bool IsPrepared() const { return stream != nullptr; }
    // Also while it is preparing in order to play.
    bool IsPlaying() const { return playing; }

    // In seconds, kept within the video. A time set before it is prepared is where it will begin.
    double Time() const { return clock.Time(); }
    void SetTime(double seconds);
    std::int64_t Frame() const;
    // All zero until it is first prepared.
    const VideoInfo& Info() const { return info; }

    // What Prepare opens: the clip if there is one, else the file at the path `url`.
    std::shared_ptr<VideoClip> clip;
    std::string url;
    // Takes the size of the video.
    std::shared_ptr<Texture> targetTexture;

    Event<> prepareCompleted;
    Event<> started;
    Event<> seekCompleted;
    Event<> loopPointReached;  // the end
    // With the message. The player has stopped.
    Event<const std::string&> errorReceived;

private:
    void Update() override;
    void OnDisable() override { Pause(); }
    void OnDestroy() override { Stop(); }
    void OnApplicationPause(bool) override { RunClock(); }

    Task<> Open(std::string path);
    void Fail();
    void ShowDuePicture();
    bool HasEnded() const;
    void RunClock();

    Task<> opening;
    std::unique_ptr<VideoStream> stream;
    VideoInfo info;
    PlaybackClock clock;
    Bitmap spare;
    bool playing = false;
    bool startAnnounced = false;
    bool awaitingPicture = false;  // the clock waits, so that the sound does not run ahead
    bool seeking = false;
    bool ended = false;
};

}  // namespace quor
