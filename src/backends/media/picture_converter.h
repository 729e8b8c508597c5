#pragma once

#include <array>

#include "backends/media/ffmpeg.h"
#include "platform/core/bitmap.h"

namespace quor::ffmpeg {

// Turns decoded video frames into upright bitmaps, minding their colour space and range.
class PictureConverter {
public:
    // Frames of any size come out as `width` x `height`, measured after turning them clockwise.
    PictureConverter(int width, int height, int quarterTurns = 0);

    // Uses the memory of `picture` again when it has the right size. Throws Error.
    void Convert(const AVFrame& frame, Bitmap& picture);

private:
    void Prepare(const AVFrame& frame);
    void Scale(const AVFrame& frame, std::uint8_t* pixels, int stride);
    void CopyUpright(Bitmap& picture) const;

    int width, height, quarterTurns;
    int unturnedWidth, unturnedHeight;
    Owned<SwsContext> scaler;
    std::array<int, 5> preparedFor{};
    Bitmap padded;
};

}  // namespace quor::ffmpeg
