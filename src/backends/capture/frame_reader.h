#pragma once

#include <optional>
#include <stop_token>
#include <string>

#include "backends/media/picture_converter.h"
#include "backends/media/track_decoder.h"

namespace quor {

// Decodes a webcam, a local video file or a still picture, frame by frame. One thread at a time;
// every failure is an Error.
class FrameReader {
public:
    explicit FrameReader(const std::string& source);

    // Moves on to the next frame. False at the end, and on a stop request.
    bool Next(const std::stop_token& stop);
    double SecondsPerFrame() const { return 1 / decoder.FrameRate(); }
    // The current frame: upright, opaque and no larger than a screen needs.
    Bitmap Picture();

private:
    ffmpeg::TrackDecoder decoder;
    ffmpeg::Owned<AVFrame> frame{av_frame_alloc()};
    std::optional<ffmpeg::PictureConverter> converter;
};

}  // namespace quor
