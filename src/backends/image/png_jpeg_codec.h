#pragma once

#include "platform/device/image_codec.h"

namespace quor {

// ImageCodec over libpng and TurboJPEG.
class PngJpegCodec final : public ImageCodec {
public:
    Bitmap Decode(std::string_view bytes) const override;
    std::string EncodePng(const Bitmap& bitmap, PngAlpha alpha = PngAlpha::Keep) const override;
};

}  // namespace quor
