#pragma once

#include "platform/device/media_decoder.h"

namespace quor {

// What a video does when the picture that is due has not been decoded yet.
enum class VideoPacing {
    NeverWait,       // the old picture stays, so a frame is never held up
    WaitForPictures  // the caller waits, so runs under a fixed step repeat exactly
};

// MediaDecoder over FFmpeg.
class FfmpegDecoder final : public MediaDecoder {
public:
    explicit FfmpegDecoder(VideoPacing pacing) : pacing(pacing) {}

    std::unique_ptr<VideoStream> OpenVideo(const std::string& path) const override;
    std::unique_ptr<SoundReader> OpenSound(const std::string& path) const override;
    double MeasureSoundFile(const std::string& path) const override;

private:
    VideoPacing pacing;
};

}  // namespace quor
