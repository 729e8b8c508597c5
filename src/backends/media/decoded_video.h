#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "backends/media/ffmpeg_decoder.h"
#include "backends/media/picture_converter.h"
#include "backends/media/track_decoder.h"

namespace quor::ffmpeg {

// How many threads decode one video.
int VideoDecodingThreads();

// A VideoStream whose thread fills a short queue of pictures.
class DecodedVideo final : public VideoStream {
public:
    // Throws Error unless a first picture can be decoded.
    DecodedVideo(Input input, VideoPacing pacing);
    ~DecodedVideo() override;

    const VideoInfo& Info() const override { return info; }
    bool TakePicture(double seconds, Bitmap& picture) override;
    bool HasEnded(double seconds) const override;
    void Seek(double seconds) override;

private:
    struct Picture {
        Bitmap bitmap;
        double until = 0;  // when the next one is due
    };
    using Lock = std::unique_lock<std::mutex>;

    VideoInfo ReadInfo();
    void Run();
    void Rewind(Lock& lock);
    void QueueNextPicture(Lock& lock);
    void Recycle(Bitmap bitmap);

    // Once the thread runs, these are its own.
    TrackDecoder decoder;
    Owned<AVFrame> current{av_frame_alloc()};
    Owned<AVFrame> following{av_frame_alloc()};
    const VideoInfo info;
    PictureConverter converter;
    double currentTime = 0;
    double soughtTime = 0;

    const VideoPacing pacing;
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::deque<Picture> queue;
    std::vector<Bitmap> spare;
    std::optional<double> seekRequest;
    double wantedTime = 0;
    std::optional<double> takenUntil;  // nothing until the first picture after a seek is taken
    bool exhausted = false;
    std::exception_ptr error;
    bool closing = false;
    std::thread thread;
};

}  // namespace quor::ffmpeg
