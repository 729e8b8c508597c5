/*
 * Plays a video by steering a stream and a clock with a few flags. Prepare starts Open, which
 * waits for a worker to open the tracks and then takes them over. After that, each Update advances
 * the clock, shows the picture that is due, lets RunClock decide whether time may pass, and raises
 * events last. Errors from opening or showing end in Fail, which stops the player before reporting
 * them.
 */
#include "platform/engine/video_player.h"

#include <algorithm>
#include <utility>

#include "platform/core/completion.h"
#include "platform/core/errors.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/texture.h"

namespace quor {
namespace {

// Stands in for the length while that is not known.
constexpr double kLongestVideo = 1e6;

struct Tracks {
    std::unique_ptr<VideoStream> pictures;
    std::unique_ptr<SoundReader> sound;
};

Task<Tracks> OpenTracks(const std::string& path) {
    // The engine is asked here, on the caller's side; the worker gets its own copy of the path and
    // a share of the decoder.
    return RunOnWorker([path, decoder = Engine::Current().device.Share<MediaDecoder>(),
                        audible = PlaybackClock::HasSoundCard()] {
        Tracks tracks{decoder->OpenVideo(path)};
        // A video whose sound cannot be played is still worth seeing.
        if (audible && tracks.pictures->Info().audioTrackCount > 0) {
            LogErrorsOf([&] { tracks.sound = decoder->OpenSound(path); });
        }
        return tracks;
    });
}

}  // namespace

void VideoPlayer::Prepare() {
    // Does nothing while a stream is open or an opening is under way, so repeated calls are
    // harmless.
    if (!stream && opening.IsDone() && !IsDestroyed()) opening = Open(clip ? clip->originalPath : url);
}

Task<> VideoPlayer::Open(std::string path) {
    Task<Tracks> job = OpenTracks(path);
    Tracks tracks;
    try {
        tracks = co_await job;
    } catch (const std::exception&) {
        // Fail calls Stop, which cancels `opening`. That is this very coroutine, so it is let go
        // of first.
        opening.Detach();
        Fail();
        co_return;
    }
    opening.Detach();
    stream = std::move(tracks.pictures);
    info = stream->Info();
    awaitingPicture = true;
    // A time set earlier was only held against kLongestVideo. Setting it again applies the real
    // length and moves the new stream there.
    if (clock.Time() > 0) SetTime(clock.Time());
    clock.SetSound(std::move(tracks.sound));
    prepareCompleted();
}

void VideoPlayer::Play() {
    if (playing || !IsActiveAndEnabled()) return;
    Prepare();
    if (ended) {
        SetTime(0);
        // This rewind belongs to Play, so no seekCompleted is raised for it.
        seeking = false;
    }
    playing = true;
    startAnnounced = false;
}

void VideoPlayer::Pause() {
    playing = false;
    RunClock();
}

void VideoPlayer::Stop() {
    opening.Cancel();
    stream.reset();
    // A fresh clock also forgets the position, while `info` keeps describing the last video.
    clock = {};
    spare = {};
    playing = awaitingPicture = seeking = ended = false;
}

void VideoPlayer::SetTime(double seconds) {
    clock.Seek(seconds, stream && info.length > 0 ? info.length : kLongestVideo);
    if (!stream) return;
    stream->Seek(clock.Time());
    awaitingPicture = seeking = true;
    ended = false;
    RunClock();
}

std::int64_t VideoPlayer::Frame() const {
    // At 2.5 seconds and 30 frames a second this is frame 75.
    return ended ? info.frameCount : std::min(std::int64_t(clock.Time() * info.frameRate), info.frameCount);
}

// A handler may do anything to the player, so the state is looked at anew after each event.
void VideoPlayer::Update() {
    if (!stream) return;
    clock.Advance(Engine::Current().DeltaTime());
    try {
        ShowDuePicture();
    } catch (const std::exception&) {
        return Fail();
    }
    RunClock();
    if (!awaitingPicture && std::exchange(seeking, false)) seekCompleted();
    // The flag is set before the event goes out, so `started` comes once for each Play.
    if (playing && stream && !awaitingPicture && !std::exchange(startAnnounced, true)) started();
    if (playing && HasEnded()) {
        // Set before the event, so that a handler calling Play starts over from 0, which makes a
        // loop.
        ended = true;
        Pause();
        loopPointReached();
    }
}

void VideoPlayer::ShowDuePicture() {
    const bool taken = stream->TakePicture(clock.Time(), spare);
    // The texture's old pixels become the spare buffer for the next picture, which saves
    // allocating one each time.
    if (taken && targetTexture) spare = targetTexture->SetPixels(std::move(spare));
    // Past the end no picture will come, and waiting on for one would hold the clock still for
    // good.
    if (taken || stream->HasEnded(clock.Time())) awaitingPicture = false;
}

// The sound may outlast the last picture.
bool VideoPlayer::HasEnded() const {
    return stream && stream->HasEnded(clock.Time()) &&
           (info.audioTrackCount == 0 || clock.Time() >= info.length);
}

void VideoPlayer::RunClock() {
    clock.SetRunning(playing && stream && !awaitingPicture && !Engine::Current().IsPaused());
}

// Reports the error that is being handled.
void VideoPlayer::Fail() {
    Stop();
    errorReceived(Describe(std::current_exception()));
}

}  // namespace quor
