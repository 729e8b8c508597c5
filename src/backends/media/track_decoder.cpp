/*
 * Decodes one track of an opened input into frames. Next asks the codec for a frame and, when it
 * wants data, has Feed read a packet and pass it on, until a frame, the end, too many failures or
 * `aborted` stops the loop. Seek moves the input and empties the codec together, so no frame from
 * the old place follows. Callers deal in seconds from the input's start time, while FFmpeg's
 * stamps count in the track's time base.
 */
#include "backends/media/track_decoder.h"

extern "C" {
#include <libavutil/display.h>
}

#include <algorithm>
#include <cmath>
#include <span>
#include <thread>

#include "platform/core/errors.h"

namespace quor::ffmpeg {
namespace {

constexpr std::int64_t kMostPixels = 8192 * 4352;
constexpr int kMostFailuresInARow = 100;
// About eleven and a half days; the bound keeps times small enough for the integer conversions
// made from them.
constexpr double kLatestTime = 1e6;

std::span<AVStream*> Tracks(const AVFormatContext& input) {
    return {input.streams, input.nb_streams};
}

bool IsTrackOf(const AVStream& track, AVMediaType kind) {
    // Cover art is stored as a video track, and without this test a song would look like a video.
    return track.codecpar->codec_type == kind && !(track.disposition & AV_DISPOSITION_ATTACHED_PIC);
}

}  // namespace

int CountTracks(const AVFormatContext& input, AVMediaType kind) {
    return static_cast<int>(
        std::ranges::count_if(Tracks(input), [&](const AVStream* track) { return IsTrackOf(*track, kind); }));
}

TrackDecoder::TrackDecoder(Input opened, AVMediaType kind, int threads) : input(std::move(opened)) {
    const AVCodec* decoder = nullptr;
    const int index = av_find_best_stream(input.get(), kind, -1, -1, &decoder, 0);
    if (index < 0 || !IsTrackOf(*input->streams[index], kind)) {
        throw Error(kind == AVMEDIA_TYPE_VIDEO ? "The file holds no video that can be played"
                                               : "The file holds no sound that can be played");
    }
    track = input->streams[index];
    // The input drops the packets of other tracks while reading. This changes the shared input, so
    // it also holds for other users of it.
    for (AVStream* other : Tracks(*input))
        other->discard = other == track ? AVDISCARD_DEFAULT : AVDISCARD_ALL;

    codec.reset(avcodec_alloc_context3(decoder));
    if (!codec || !packet) throw std::bad_alloc();
    Check(avcodec_parameters_to_context(codec.get(), track->codecpar), "Could not set up the decoder");
    codec->pkt_timebase = track->time_base;
    codec->max_pixels = kMostPixels;
    codec->thread_count = threads;
    Check(avcodec_open2(codec.get(), decoder, nullptr), "Could not start the decoder");
}

bool TrackDecoder::Next(AVFrame& frame) {
    // The count starts anew with each call. Up to 99 failures, such as damaged packets, are passed
    // over, and the 100th is thrown.
    for (int failures = 0; !aborted;) {
        int result = avcodec_receive_frame(codec.get(), &frame);
        if (result >= 0) return true;
        if (result == AVERROR_EOF) return false;
        // The codec wants more data. Feed returns 0 also when it gave none, and the loop simply
        // asks again.
        if (result == AVERROR(EAGAIN)) result = Feed();
        if (result < 0 && ++failures == kMostFailuresInARow) Check(result, "Could not decode the file");
    }
    return false;
}

// Gives the decoder the next packet if it belongs to the track, or word of the end.
int TrackDecoder::Feed() {
    av_packet_unref(packet.get());
    const int result = av_read_frame(input.get(), packet.get());
    // A null packet tells the codec that no more follow, so it gives out the frames it held back
    // and then reports the end.
    if (result == AVERROR_EOF) return avcodec_send_packet(codec.get(), nullptr);
    if (result == AVERROR(EAGAIN) && !input->pb) {
        // A live source has nothing yet. A file is never waited for.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return 0;
    }
    if (result < 0) return result;
    return packet->stream_index == track->index ? avcodec_send_packet(codec.get(), packet.get()) : 0;
}

void TrackDecoder::Seek(double seconds) {
    const double time = std::clamp(StartTime() + seconds, -kLatestTime, kLatestTime);
    // Two seconds become 2000000 in AV_TIME_BASE units, and 180000 in a time base of 1/90000.
    const auto stamp = av_rescale_q(std::llround(time * AV_TIME_BASE), {1, AV_TIME_BASE}, track->time_base);
    // Before the track's first key frame there is nothing to go back to.
    if (av_seek_frame(input.get(), track->index, stamp, AVSEEK_FLAG_BACKWARD) < 0) {
        Check(av_seek_frame(input.get(), track->index, stamp, 0), "Could not seek in the file");
    }
    // Besides dropping old frames, this lets a codec that has reached the end decode again.
    avcodec_flush_buffers(codec.get());
}

double TrackDecoder::StartTime() const {
    return input->start_time == AV_NOPTS_VALUE ? 0 : double(input->start_time) / AV_TIME_BASE;
}

std::optional<double> TrackDecoder::TimeOf(const AVFrame& frame) const {
    if (frame.best_effort_timestamp == AV_NOPTS_VALUE) return std::nullopt;
    // Where the input starts at 1.4 seconds, a stamp of 135000 in 1/90000 is 1.5 and gives 0.1.
    const double time = double(frame.best_effort_timestamp) * av_q2d(track->time_base) - StartTime();
    return std::abs(time) < kLatestTime ? std::optional(time) : std::nullopt;
}

double TrackDecoder::Length() const {
    // An unknown duration is a huge negative number and becomes 0.
    return std::clamp(double(input->duration) / AV_TIME_BASE, 0.0, kLatestTime);
}

double TrackDecoder::FrameRate() const {
    const double rate = av_q2d(av_guess_frame_rate(input.get(), track, nullptr));
    // An unknown rate gives 0 or not a number; both fail the test and become 30, so dividing by
    // the rate is possible.
    return rate >= 0.1 && rate <= 480 ? rate : 30;
}

int TrackDecoder::QuarterTurns(const AVFrame* frame) const {
    std::size_t size = 0;
    const std::uint8_t* matrix = av_stream_get_side_data(track, AV_PKT_DATA_DISPLAYMATRIX, &size);
    // A matrix on the frame itself takes precedence over the track's.
    if (const auto* own = frame ? av_frame_get_side_data(frame, AV_FRAME_DATA_DISPLAYMATRIX) : nullptr) {
        matrix = own->data;
        size = own->size;
    }
    if (!matrix || size < 9 * sizeof(std::int32_t)) return 0;
    const double degrees = av_display_rotation_get(reinterpret_cast<const std::int32_t*>(matrix));
    // FFmpeg's angle runs counterclockwise, hence the minus: -90 gives 1 clockwise turn, and 90
    // gives -1, which & 3 makes 3. A matrix without a usable angle yields not a number and counts
    // as unturned.
    return std::isfinite(degrees) ? static_cast<int>(std::lround(-degrees / 90)) & 3 : 0;
}

}  // namespace quor::ffmpeg
