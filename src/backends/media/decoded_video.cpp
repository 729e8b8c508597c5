/*
 * Decodes a video on its own thread into a short queue, from which TakePicture hands out the
 * latest picture that is due. Each picture carries the time its successor is due, and `takenUntil`
 * remembers that time for the one last taken. Seek empties the queue and leaves a request, which
 * the thread answers through Rewind before it queues anything else. `mutex` guards the queue and
 * the flags, `changed` wakes either side, and the slow decoding runs unlocked.
 */
#include "backends/media/decoded_video.h"

#include <algorithm>
#include <cmath>

#include "platform/core/errors.h"
#include "platform/core/scope_exit.h"

namespace quor::ffmpeg {
namespace {

constexpr std::size_t kQueueLength = 4;
// Game time is a sum of rounded steps; a picture that is due "now" must not miss its frame.
constexpr double kSlack = 1e-4;

template <class Work>
void WhileUnlocked(std::unique_lock<std::mutex>& lock, Work work) {
    lock.unlock();
    // Locks again even when `work` throws, so the handler in Run holds the mutex while it sets
    // `error`.
    const ScopeExit relock([&] { lock.lock(); });
    work();
}

}  // namespace

int VideoDecodingThreads() {
    // Half the hardware threads, between 1 and 4: 6 give 3, 16 give 4, and an unknown count of 0
    // gives 1.
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, 4);
}

// Members are built in the order of their declaration. ReadInfo decodes the first frame into
// `current`, which `currentTime` then needs, and `thread` comes last because Run uses all the
// others.
DecodedVideo::DecodedVideo(Input input, VideoPacing pacing)
    : decoder(std::move(input), AVMEDIA_TYPE_VIDEO, VideoDecodingThreads()),
      info(ReadInfo()),
      converter(info.width, info.height, decoder.QuarterTurns()),
      currentTime(decoder.TimeOf(*current).value_or(0)),
      pacing(pacing),
      thread([this] { Run(); }) {}

DecodedVideo::~DecodedVideo() {
    // Makes the decoder give up first; otherwise the join could wait for a long search through the
    // file.
    decoder.Abort();
    {
        const Lock lock(mutex);
        closing = true;
    }
    changed.notify_all();
    thread.join();
}

VideoInfo DecodedVideo::ReadInfo() {
    if (!current || !following) throw std::bad_alloc();
    if (!decoder.Next(*current)) throw Error("The video holds no picture");
    const bool sideways = decoder.QuarterTurns() % 2 == 1;
    const std::int64_t declaredFrames = decoder.Track().nb_frames;
    return {.width = sideways ? current->height : current->width,
            .height = sideways ? current->width : current->height,
            .frameRate = decoder.FrameRate(),
            .length = decoder.Length(),
            .frameCount =
                declaredFrames > 0 ? declaredFrames : std::llround(decoder.Length() * decoder.FrameRate()),
            .audioTrackCount = CountTracks(decoder.Format(), AVMEDIA_TYPE_AUDIO)};
}

bool DecodedVideo::TakePicture(double seconds, Bitmap& picture) {
    Lock lock(mutex);
    wantedTime = seconds + kSlack;
    bool taken = false;
    // Pictures already over are passed by. With `takenUntil` at 0.04 and 0.1 seconds asked for,
    // the picture until 0.08 is replaced at once by the one until 0.12, which stays.
    while (!takenUntil || *takenUntil <= wantedTime) {
        if (pacing == VideoPacing::WaitForPictures) {
            changed.wait(lock, [&] { return !queue.empty() || exhausted; });
        }
        if (queue.empty()) break;
        // The caller's old bitmap goes to `spare`, so its memory serves a later picture.
        Recycle(std::exchange(picture, std::move(queue.front().bitmap)));
        takenUntil = queue.front().until;
        queue.pop_front();
        taken = true;
        changed.notify_all();
    }
    // Pictures queued before a failure are still handed out; the error is thrown only when none is
    // left.
    if (!taken && queue.empty() && error) std::rethrow_exception(error);
    return taken;
}

bool DecodedVideo::HasEnded(double seconds) const {
    const Lock lock(mutex);
    return exhausted && !error && queue.empty() && takenUntil.value_or(0) <= seconds + kSlack;
}

void DecodedVideo::Seek(double seconds) {
    const Lock lock(mutex);
    for (Picture& picture : queue) Recycle(std::move(picture.bitmap));
    queue.clear();
    seekRequest = seconds;
    wantedTime = seconds + kSlack;
    // With no value here the next picture is taken whatever its time, so a seek backwards shows at
    // once.
    takenUntil.reset();
    exhausted = false;
    error = nullptr;
    changed.notify_all();
}

void DecodedVideo::Recycle(Bitmap bitmap) {
    if (!bitmap.Empty() && spare.size() < kQueueLength) spare.push_back(std::move(bitmap));
}

void DecodedVideo::Run() {
    Lock lock(mutex);
    while (true) {
        changed.wait(lock,
                     [&] { return closing || seekRequest || (!exhausted && queue.size() < kQueueLength); });
        if (closing) return;
        try {
            seekRequest ? Rewind(lock) : QueueNextPicture(lock);
        } catch (...) {
            // A newer seek makes the failure at the old place meaningless, so it is dropped and
            // the request is tried instead.
            if (seekRequest) continue;
            error = std::current_exception();
            exhausted = true;
        }
        changed.notify_all();
    }
}

void DecodedVideo::Rewind(Lock& lock) {
    // The request is taken before unlocking, so a value found in `seekRequest` afterwards is a
    // newer one.
    soughtTime = *std::exchange(seekRequest, std::nullopt);
    bool found = false;
    WhileUnlocked(lock, [&] {
        decoder.Seek(soughtTime);
        found = decoder.Next(*current);
        currentTime = decoder.TimeOf(*current).value_or(soughtTime);
    });
    if (!seekRequest) exhausted = !found;
}

// Decoding stays one frame ahead, since only the next frame tells how long this one lasts.
void DecodedVideo::QueueNextPicture(Lock& lock) {
    // On the way from a key frame to the sought time nothing is shown. Later, a decoder that has
    // fallen behind saves the conversion, as long as the player has something else to show.
    const double skipUntil = queue.empty() ? soughtTime + kSlack : wantedTime;
    Picture picture;
    if (!spare.empty()) {
        picture.bitmap = std::move(spare.back());
        spare.pop_back();
    }
    bool last = false, skipped = false;
    WhileUnlocked(lock, [&] {
        last = !decoder.Next(*following);
        const std::optional<double> next = last ? std::nullopt : decoder.TimeOf(*following);
        // A missing time, or one that does not move forward, is replaced by one frame length: from
        // 2.0 at 25 frames a second to 2.04.
        picture.until = next && *next > currentTime ? *next : currentTime + 1 / info.frameRate;
        // The last picture is never skipped, so a seek past the end still shows something.
        skipped = !last && picture.until <= skipUntil;
        if (!skipped) converter.Convert(*current, picture.bitmap);
        std::swap(current, following);
        currentTime = picture.until;
    });
    // A seek that came during decoding has emptied the queue, and a picture from the old place
    // must not enter it. `exhausted` is left as Seek set it.
    if (skipped || seekRequest) return Recycle(std::move(picture.bitmap));
    queue.push_back(std::move(picture));
    exhausted = last;
}

}  // namespace quor::ffmpeg
