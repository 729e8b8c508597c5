#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/bitmap.h"
#include "platform/device/sound_reader.h"

namespace quor {

struct VideoInfo {
    int width = 0;  // pixels, as shown
    int height = 0;
    double frameRate = 0;
    double length = 0;  // seconds; 0 when the file does not tell
    std::int64_t frameCount = 0;
    int audioTrackCount = 0;
};

// The pictures of one video, decoded a few ahead on a thread that ends with the stream.
// One thread at a time may use it.
class VideoStream {
public:
    virtual ~VideoStream() = default;

    virtual const VideoInfo& Info() const = 0;

    // Swaps the newest picture that is due at `seconds` into `picture`, whose memory is used again;
    // false when there is no new one. Time runs forwards only, except by Seek. Throws Error on
    // reaching damage that decoding cannot get past.
    virtual bool TakePicture(double seconds, Bitmap& picture) = 0;
    // The last picture has been taken and has had its time.
    virtual bool HasEnded(double seconds) const = 0;
    virtual void Seek(double seconds) = 0;
};

// Reads local video and sound files, known by their content and not by their names; a file cannot
// lead to another file or to a URL. Any thread may call it. All calls take a while and throw Error
// for a file that is missing, damaged or of another kind.
class MediaDecoder {
public:
    virtual ~MediaDecoder() = default;

    virtual std::unique_ptr<VideoStream> OpenVideo(const std::string& path) const = 0;
    // The sound of a sound file or of a video.
    virtual std::unique_ptr<SoundReader> OpenSound(const std::string& path) const = 0;
    // The length in seconds of a sound file, which a video is not.
    virtual double MeasureSoundFile(const std::string& path) const = 0;
};

}  // namespace quor
