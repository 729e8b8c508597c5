#pragma once

#include <string>
#include <string_view>

#include "platform/core/bitmap.h"

namespace quor {

// Picture files to pixels and back. Any thread may call it.
class ImageCodec {
public:
    virtual ~ImageCodec() = default;

    // Reads PNG or JPEG bytes. Throws Error for anything damaged, unknown or absurdly large.
    virtual Bitmap Decode(std::string_view bytes) const = 0;
    virtual std::string EncodePng(const Bitmap& bitmap) const = 0;
};

}  // namespace quor
