#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>
#include <string_view>

// FFmpeg's objects with owners, and its error codes as errors.
namespace quor::ffmpeg {

struct Free {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

// An open file or device; its deleter knows how to close it.
using Input = std::shared_ptr<AVFormatContext>;

// Passes a result on, or throws Error with `failure` and FFmpeg's reason when it is negative.
int Check(int result, std::string_view failure);

}  // namespace quor::ffmpeg
