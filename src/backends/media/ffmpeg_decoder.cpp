/*
 * Opens local files as video streams or sound readers, and measures a sound by decoding its first
 * frame and adding up the durations of the packets that follow.
 */
#include "backends/media/ffmpeg_decoder.h"

#include "backends/media/decoded_sound.h"
#include "backends/media/decoded_video.h"
#include "backends/media/local_file.h"
#include "platform/core/errors.h"

namespace quor {

std::unique_ptr<VideoStream> FfmpegDecoder::OpenVideo(const std::string& path) const {
    return std::make_unique<ffmpeg::DecodedVideo>(ffmpeg::OpenLocalFile(path), pacing);
}

std::unique_ptr<SoundReader> FfmpegDecoder::OpenSound(const std::string& path) const {
    return std::make_unique<ffmpeg::DecodedSound>(ffmpeg::OpenLocalFile(path));
}

double FfmpegDecoder::MeasureSoundFile(const std::string& path) const {
    const ffmpeg::Input input = ffmpeg::OpenLocalFile(path);
    // CountTracks leaves out attached pictures, so a song with cover art still counts as a sound.
    if (ffmpeg::CountTracks(*input, AVMEDIA_TYPE_VIDEO) > 0) throw Error(path + " is a video, not a sound");

    // What an MP3 file declares is often a guess, so the packets are counted; decoding them all
    // would take seconds for a long recording.
    ffmpeg::TrackDecoder decoder(input, AVMEDIA_TYPE_AUDIO);
    const ffmpeg::Owned<AVFrame> first(av_frame_alloc());
    if (!decoder.Next(Require(first))) throw Error(path + " holds no sound");
    // Next has already used up the first frame's packet, so its length comes from its samples:
    // 1152 at 48000 Hz are 0.024 seconds.
    double length = first->sample_rate > 0 ? double(first->nb_samples) / first->sample_rate : 0;
    const ffmpeg::Owned<AVPacket> packet(av_packet_alloc());
    for (; av_read_frame(input.get(), &Require(packet)) >= 0; av_packet_unref(packet.get())) {
        if (packet->stream_index != decoder.Track().index || packet->duration <= 0) continue;
        // Durations count in the track's time base: 1024 units of 1/48000 add about 0.021 seconds.
        length += double(packet->duration) * av_q2d(decoder.Track().time_base);
    }
    return length;
}

}  // namespace quor
