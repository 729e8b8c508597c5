#pragma once

#include <string>
#include <string_view>

#include "platform/core/bitmap.h"

namespace quor {

// Drop writes an RGB picture of 8 bits a channel, as if the bitmap were opaque.
enum class PngAlpha { Keep, Drop };

// Picture files to pixels and back. Any thread may call it.
class ImageCodec {
public:
    virtual ~ImageCodec() = default;

    // Reads PNG or JPEG bytes. Throws Error for anything damaged, unknown or absurdly large.
    virtual Bitmap Decode(std::string_view bytes) const = 0;
    virtual std::string EncodePng(const Bitmap& bitmap, PngAlpha alpha = PngAlpha::Keep) const = 0;
};

}  // namespace quor
