/*
 * Rewrites each pixel in place, four bytes at a time with alpha last, in integers and rounding to
 * the nearest.
 */
#include "backends/gl/premultiplication.h"

#include <algorithm>
#include <cstdint>

namespace quor::gl {

void MultiplyByAlpha(Bitmap& bitmap) {
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        std::uint8_t* pixel = &bitmap.pixels[i];
        // 200 at alpha 128 gives 25727 / 255 = 100, which DivideByAlpha turns into 25564 / 128 =
        // 199.
        for (int c = 0; c < 3; ++c) pixel[c] = (pixel[c] * pixel[3] + 127) / 255;
    }
}

void DivideByAlpha(Bitmap& bitmap) {
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        std::uint8_t* pixel = &bitmap.pixels[i];
        const int alpha = pixel[3];
        if (alpha == 0 || alpha == 255) continue;
        // A colour greater than its alpha would pass 255 and wrap around in the byte.
        for (int c = 0; c < 3; ++c) pixel[c] = std::min(255, (pixel[c] * 255 + alpha / 2) / alpha);
    }
}

}  // namespace quor::gl
