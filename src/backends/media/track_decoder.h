#pragma once

#include <atomic>
#include <optional>

#include "backends/media/ffmpeg.h"

namespace quor::ffmpeg {

// How many tracks of a kind the input has. The cover picture of a song is no video track.
int CountTracks(const AVFormatContext& input, AVMediaType kind);

// Decodes the main video or sound track of an input, which it alone reads. Times are in seconds
// from the beginning of the input. One thread at a time may use it; every failure is an Error.
class TrackDecoder {
public:
    // More `threads` decode faster, but hold back as many frames: a live source wants one.
    TrackDecoder(Input input, AVMediaType kind, int threads = 1);

    // False at the end. Single damaged packets are passed over.
    bool Next(AVFrame& frame);
    // Goes to a key frame at or before that time.
    void Seek(double seconds);
    // Any thread: from now on Next gives up at once.
    void Abort() { aborted = true; }

    // Nothing when the frame carries no time.
    std::optional<double> TimeOf(const AVFrame& frame) const;
    // As the input declares it; 0 when it does not.
    double Length() const;
    // A usual rate stands in for a missing or absurd one.
    double FrameRate() const;
    // How often a picture must be turned clockwise by 90 degrees to stand upright: 0 to 3.
    // A photograph says so in its frame.
    int QuarterTurns(const AVFrame* frame = nullptr) const;

    AVFormatContext& Format() const { return *input; }
    const AVStream& Track() const { return *track; }

private:
    int Feed();
    double StartTime() const;

    Input input;
    AVStream* track = nullptr;
    Owned<AVCodecContext> codec;
    Owned<AVPacket> packet{av_packet_alloc()};
    std::atomic<bool> aborted = false;
};

}  // namespace quor::ffmpeg
