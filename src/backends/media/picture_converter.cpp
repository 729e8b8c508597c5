/*
 * Scales decoded frames to RGBA with libswscale and turns them upright. Convert has Prepare fit
 * the scaler to the frame, then scales straight into the caller's bitmap or, when rows need
 * padding or the picture must be turned, into `padded`, from which CopyUpright fills the bitmap.
 * The scaler and `padded` are kept between calls, so calls on one converter must not overlap.
 */
#include "backends/media/picture_converter.h"

#include <cstring>

#include "platform/core/errors.h"

namespace quor::ffmpeg {
namespace {

// The scaler's vector code writes whole blocks of this many pixels, also past the end of a row.
constexpr int kBlock = 16;

int ColorSpaceOf(const AVFrame& frame) {
    if (frame.colorspace != AVCOL_SPC_UNSPECIFIED) return frame.colorspace;
    // Without a declared colour space, 720 lines or more mean BT.709 unless the range is full;
    // everything else is taken as BT.601.
    const bool highDefinition = frame.height >= 720 && frame.color_range != AVCOL_RANGE_JPEG;
    return highDefinition ? SWS_CS_ITU709 : SWS_CS_ITU601;
}

}  // namespace

// The scaler works before turning, so an odd number of turns swaps the sides: 1080 x 1920 upright
// is scaled as 1920 x 1080.
PictureConverter::PictureConverter(int width, int height, int quarterTurns)
    : width(width),
      height(height),
      quarterTurns(quarterTurns),
      unturnedWidth(quarterTurns % 2 ? height : width),
      unturnedHeight(quarterTurns % 2 ? width : height) {}

void PictureConverter::Convert(const AVFrame& frame, Bitmap& picture) {
    Prepare(frame);
    if (picture.Empty() || picture.width != width || picture.height != height) picture = {width, height};
    // Rows that end on a block boundary leave no room for stray writes, so 1920 pixels, or 120
    // blocks, need no detour.
    if (quarterTurns == 0 && width % kBlock == 0) return Scale(frame, picture.pixels.data(), width * 4);

    // A width of 854 is padded to 864. The size depends only on the constructor's values, so one
    // bitmap serves all frames.
    if (padded.Empty()) padded = {FFALIGN(unturnedWidth, kBlock), unturnedHeight};
    Scale(frame, padded.pixels.data(), padded.width * 4);
    CopyUpright(picture);
}

void PictureConverter::Prepare(const AVFrame& frame) {
    const int fullRange = frame.color_range == AVCOL_RANGE_JPEG;
    const std::array kind{frame.width, frame.height, frame.format, ColorSpaceOf(frame), fullRange};
    // Size, format or colours may change within a track, and a scaler made for other values would
    // misread the frame.
    if (scaler && kind == preparedFor) return;
    scaler.reset(sws_getContext(frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                                unturnedWidth, unturnedHeight, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr,
                                nullptr, nullptr));
    if (!scaler) throw Error("Could not convert the video's pictures");
    const int* colors = sws_getCoefficients(ColorSpaceOf(frame));
    // Output is full-range RGB; brightness 0 and 1 << 16, which is 1.0 in fixed point, leave the
    // picture's tones alone.
    sws_setColorspaceDetails(scaler.get(), colors, fullRange, colors, 1, 0, 1 << 16, 1 << 16);
    preparedFor = kind;
}

void PictureConverter::Scale(const AVFrame& frame, std::uint8_t* pixels, int stride) {
    std::uint8_t* const planes[4] = {pixels};
    const int strides[4] = {stride};
    Check(sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides),
          "Could not convert the video's pictures");
}

void PictureConverter::CopyUpright(Bitmap& picture) const {
    for (int y = 0; y < height; ++y) {
        if (quarterTurns == 0) {
            std::memcpy(picture.At(0, y), padded.At(0, y), std::size_t(width) * 4);
            continue;
        }
        for (int x = 0; x < width; ++x) {
            const int fromRight = width - 1 - x, fromBottom = height - 1 - y;
            // For one clockwise turn to 2 x 3, the top left pixel comes from (0, 1), the bottom
            // left of the unturned 3 x 2 picture.
            const std::uint8_t* source = quarterTurns == 1   ? padded.At(y, fromRight)
                                         : quarterTurns == 2 ? padded.At(fromRight, fromBottom)
                                                             : padded.At(fromBottom, x);
            std::memcpy(picture.At(x, y), source, 4);
        }
    }
}

}  // namespace quor::ffmpeg
