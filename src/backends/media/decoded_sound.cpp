/*
 * Serves stereo float samples at kSoundRate, decoding one frame at a time as Read uses them up.
 * `decoded` holds the converted frame, `decodedFrom` the sample index where it begins, and
 * `position` the index Read gives out next. Their difference decides between silence, copying and
 * decoding more. Seek drops the resampler, and its absence tells DecodeMore to trust the next
 * frame's own time.
 */
#include "backends/media/decoded_sound.h"

#include <algorithm>
#include <cmath>

#include "platform/core/errors.h"

namespace quor::ffmpeg {
namespace {

// A compressed frame builds on those before it, so decoding starts this much ahead of a sought time.
constexpr double kRunUpSeconds = 0.2;
// A frame whose time is off by more than this follows a real gap, not a rounded time stamp.
constexpr std::int64_t kGapSamples = kSoundRate / 10;
constexpr int kLowestRate = 1000;
constexpr int kHighestRate = 768000;
constexpr const char* kFailure = "Could not convert the sound";

}  // namespace

DecodedSound::DecodedSound(Input input) : decoder(std::move(input), AVMEDIA_TYPE_AUDIO) {
    if (!frame) throw std::bad_alloc();
}

std::size_t DecodedSound::Read(std::span<StereoSample> samples) {
    std::size_t written = 0;
    while (written < samples.size()) {
        const std::int64_t offset = position - decodedFrom;
        // After a seek the run-up frames end before `position`, so they are decoded and passed
        // over here. With `position` 9600 and a frame of 1024 samples from 0, the offset 9600 is
        // past its end.
        if (!resampler || offset >= std::ssize(decoded)) {
            // At the end of the track the returned count falls short of the request, down to 0.
            if (!DecodeMore()) break;
            continue;
        }
        const auto available = static_cast<std::size_t>(offset < 0 ? -offset : std::ssize(decoded) - offset);
        const auto part = samples.subspan(written, std::min(available, samples.size() - written));
        // The frame begins later than `position`: at 100 with a frame from 400, up to 300 silent
        // samples come first.
        if (offset < 0) {
            std::ranges::fill(part, StereoSample{});
        } else {
            std::copy_n(decoded.begin() + offset, part.size(), part.begin());
        }
        written += part.size();
        position += std::ssize(part);
    }
    return written;
}

void DecodedSound::Seek(double seconds) {
    decoder.Seek(std::max(0.0, seconds - kRunUpSeconds));
    resampler.reset();
    decoded.clear();
    position = decodedFrom = std::llround(seconds * kSoundRate);
}

bool DecodedSound::DecodeMore() {
    if (!decoder.Next(*frame)) return false;
    // By default a frame starts where the last one ended, so the old length must be added before
    // `decoded` is cleared.
    decodedFrom += std::ssize(decoded);
    decoded.clear();
    if (const auto time = decoder.TimeOf(*frame)) {
        const std::int64_t declared = std::llround(*time * kSoundRate);
        // This must run before PrepareResampler, which ends the state of having no resampler. A
        // time earlier than expected is ignored, so the sound stays continuous.
        if (!resampler || declared - decodedFrom > kGapSamples) decodedFrom = declared;
    }
    PrepareResampler();
    // The estimate is an upper bound that includes samples the resampler still holds; the second
    // resize keeps what was really written.
    decoded.resize(Check(swr_get_out_samples(resampler.get(), frame->nb_samples), kFailure));
    auto* output = reinterpret_cast<std::uint8_t*>(decoded.data());
    decoded.resize(
        Check(swr_convert(resampler.get(), &output, static_cast<int>(decoded.size()),
                          const_cast<const std::uint8_t**>(frame->extended_data), frame->nb_samples),
              kFailure));
    return true;
}

void DecodedSound::PrepareResampler() {
    const std::array kind{frame->sample_rate, frame->format, frame->ch_layout.nb_channels};
    if (resampler && kind == preparedFor) return;
    if (frame->sample_rate < kLowestRate || frame->sample_rate > kHighestRate) throw Error(kFailure);
    AVChannelLayout stereo{};
    av_channel_layout_default(&stereo, 2);
    SwrContext* made = nullptr;
    Check(swr_alloc_set_opts2(&made, &stereo, AV_SAMPLE_FMT_FLT, kSoundRate, &frame->ch_layout,
                              static_cast<AVSampleFormat>(frame->format), frame->sample_rate, 0, nullptr),
          kFailure);
    // Owned before swr_init is checked, so a failure frees it and leaves the members as they were.
    Owned<SwrContext> fresh(made);
    Check(swr_init(made), kFailure);
    resampler = std::move(fresh);
    preparedFor = kind;
}

}  // namespace quor::ffmpeg
