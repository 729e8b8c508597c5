/*
 * Lets a test judge a rendered picture by single pixels and keep a copy of it to look at. Shows
 * reads its pixel through PixelAt, so a point off the picture throws OutOfRangeError instead of
 * merely failing the expectation.
 */
#include "support/screen/pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "backends/image/png_jpeg_codec.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/geometry.h"

namespace quor::test {

Color PixelAt(const Bitmap& picture, Vector2 point) {
    if (!Rect{{}, {picture.width, picture.height}}.Contains(point))
        throw OutOfRangeError("The point is off the picture");
    // Points count from the bottom but rows from the top: in a picture 100 high, y = 0 reads row
    // 99 and y = 99.5 reads row 0, since the casts drop the fraction.
    const std::uint8_t* pixel = picture.At(int(point.x), picture.height - 1 - int(point.y));
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

testing::AssertionResult Shows(const Bitmap& picture, Vector2 point, Color expected, float tolerance) {
    const Color seen = PixelAt(picture, point);
    const float difference = std::max({std::abs(seen.r - expected.r), std::abs(seen.g - expected.g),
                                       std::abs(seen.b - expected.b), std::abs(seen.a - expected.a)});
    return testing::AssertionResult(difference <= tolerance)
           << "(" << point.x << ", " << point.y << ") shows " << ToHtmlStringRGBA(seen) << ", compared with "
           << ToHtmlStringRGBA(expected);
}

void KeepPicture(const Bitmap& picture, const std::string& name) {
    const char* folder = std::getenv("QUOR_SHOTS");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    WriteFileAtomically(std::string(folder) + "/" + name + ".png", PngJpegCodec().EncodePng(picture));
}

}  // namespace quor::test
