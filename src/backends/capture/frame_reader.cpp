/*
 * Opens a webcam or a local file and turns its decoded frames into bitmaps. Next only decodes and
 * Picture converts, so a frame that the caller skips costs no conversion. Picture needs a Next
 * that returned true before it, as it takes the size from the current frame.
 */
#include "backends/capture/frame_reader.h"

#include <dlfcn.h>

#include <algorithm>

extern "C" {
#include <libavdevice/version_major.h>
#include <libavutil/pixdesc.h>
}

#include "backends/camera/frame_capture.h"
#include "backends/media/local_file.h"
#include "platform/core/errors.h"

namespace quor {
namespace {

constexpr double kMaxSide = 1280;

// libavdevice needs so many other libraries that linking it would slow every start of the app.
const AVInputFormat* WebcamFormat() {
    // Runs once for the whole process, whichever thread comes first. The library is not closed
    // again, because the format found lives inside it; without the library the lookup gives null,
    // and each call throws below.
    static const AVInputFormat* const format = [] {
        av_log_set_level(AV_LOG_QUIET);
        void* library = dlopen("libavdevice.so." AV_STRINGIFY(LIBAVDEVICE_VERSION_MAJOR), RTLD_LAZY);
        void* registerAll = library ? dlsym(library, "avdevice_register_all") : nullptr;
        if (registerAll) reinterpret_cast<void (*)()>(registerAll)();
        return av_find_input_format("v4l2");
    }();
    if (!format) throw Error("Webcams need libavdevice, which is not installed");
    return format;
}

ffmpeg::Input OpenWebcam(const std::string& device) {
    const AVInputFormat* format = WebcamFormat();
    AVFormatContext* webcam = avformat_alloc_context();
    if (!webcam) throw std::bad_alloc();
    // So that a webcam which falls silent cannot keep us from stopping.
    webcam->flags |= AVFMT_FLAG_NONBLOCK;
    AVDictionary* options = nullptr;
    // Webcams deliver this size at their full frame rate; the driver picks the nearest it has.
    av_dict_set(&options, "video_size", "640x480", 0);
    // A failed open frees the context itself, so there is nothing to close when Check throws. The
    // options are freed before that for the same reason.
    const int result = avformat_open_input(&webcam, device.c_str(), format, &options);
    av_dict_free(&options);
    ffmpeg::Check(result, "Could not open the webcam");
    return {webcam, [](AVFormatContext* open) { avformat_close_input(&open); }};
}

void LayOnWhite(Bitmap& picture) {
    for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
        std::uint8_t* pixel = &picture.pixels[i];
        // Black at alpha 128 becomes 255 - 255 * 128 / 255 = 127; alpha 0 gives white, and alpha
        // 255 keeps the colour.
        for (int c = 0; c < 3; ++c) pixel[c] = std::uint8_t(255 - (255 - pixel[c]) * pixel[3] / 255);
        pixel[3] = 255;
    }
}

}  // namespace

FrameReader::FrameReader(const std::string& source)
    : decoder(IsWebcam(source) ? OpenWebcam(source)
                               : ffmpeg::OpenLocalFile(source, ffmpeg::StillPictures::Accept),
              AVMEDIA_TYPE_VIDEO) {}

bool FrameReader::Next(const std::stop_token& stop) {
    // Runs at once if the stop was already requested. Its destructor waits for a running call, so
    // Abort cannot outlast this method.
    const std::stop_callback abort(stop, [this] { decoder.Abort(); });
    return decoder.Next(*frame);
}

Bitmap FrameReader::Picture() {
    if (!converter) {
        // The first picture settles the size for good: 2560x1440 is scaled by 0.5 to 1280x720, or
        // 720x1280 after an odd number of quarter turns. A very thin picture could round down to
        // 0, hence the lower bound of 1.
        const double scale = std::min(1.0, kMaxSide / std::max(frame->width, frame->height));
        int width = std::max(1, int(frame->width * scale));
        int height = std::max(1, int(frame->height * scale));
        const int turns = decoder.QuarterTurns(frame.get());
        if (turns % 2) std::swap(width, height);
        converter.emplace(width, height, turns);
    }
    Bitmap picture;
    converter->Convert(*frame, picture);
    if (av_pix_fmt_desc_get(AVPixelFormat(frame->format))->flags & AV_PIX_FMT_FLAG_ALPHA) LayOnWhite(picture);
    return picture;
}

}  // namespace quor
