#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "backends/media/track_decoder.h"
#include "platform/device/sound_reader.h"

namespace quor::ffmpeg {

// A SoundReader that decodes and resamples as it is read. It keeps to the times of the input: a
// track that begins after the video's first picture is preceded by silence.
class DecodedSound final : public SoundReader {
public:
    explicit DecodedSound(Input input);

    std::size_t Read(std::span<StereoSample> samples) override;
    void Seek(double seconds) override;

private:
    bool DecodeMore();
    void PrepareResampler();

    TrackDecoder decoder;
    Owned<AVFrame> frame{av_frame_alloc()};
    Owned<SwrContext> resampler;
    std::array<int, 3> preparedFor{};
    std::vector<StereoSample> decoded;
    // Both count samples from the beginning of the input.
    std::int64_t decodedFrom = 0;
    std::int64_t position = 0;
};

}  // namespace quor::ffmpeg
