/*
 * Checks PngJpegCodec on a small generated gradient, whose colours tell the position of a pixel.
 * PNG data comes from the codec itself and must survive the round trip exactly, while JPEG data
 * comes straight from TurboJPEG and may differ slightly. Shortened or altered copies of the same
 * data then serve as the bad input.
 */
#include "backends/image/png_jpeg_codec.h"

#include <turbojpeg.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/errors.h"

namespace quor {
namespace {

// Red grows to the right, green downwards.
Bitmap Gradient() {
    Bitmap bitmap(32, 16);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // The largest values are 31 * 8 = 248 and 15 * 16 = 240, so neither colour overflows
            // its byte.
            bitmap.At(x, y)[0] = static_cast<std::uint8_t>(x * 8);
            bitmap.At(x, y)[1] = static_cast<std::uint8_t>(y * 16);
            bitmap.At(x, y)[3] = 200;
        }
    }
    return bitmap;
}

std::string Jpeg(const Bitmap& bitmap) {
    const tjhandle encoder = tjInitCompress();
    unsigned char* data = nullptr;
    unsigned long size = 0;
    // With data null and no flags, TurboJPEG allocates the buffer, which therefore needs tjFree. A
    // pitch of 0 means tightly packed rows. Full colour resolution at quality 95 keeps the error
    // within the tolerance of the tests.
    tjCompress2(encoder, bitmap.pixels.data(), bitmap.width, 0, bitmap.height, TJPF_RGBA, &data, &size,
                TJSAMP_444, 95, 0);
    std::string bytes(data, data + size);
    tjFree(data);
    tjDestroy(encoder);
    return bytes;
}

TEST(PngJpegCodec, DecodesBothFormatsTopRowFirst) {
    const PngJpegCodec codec;
    EXPECT_EQ(codec.Decode(codec.EncodePng(Gradient())).pixels, Gradient().pixels);
    Bitmap opaque = Gradient();
    // Every fourth byte from index 3 is alpha. Dropping it must leave the colours as they were,
    // not blend them.
    for (std::size_t i = 3; i < opaque.pixels.size(); i += 4) opaque.pixels[i] = 255;
    EXPECT_EQ(codec.Decode(codec.EncodePng(Gradient(), PngAlpha::Drop)).pixels, opaque.pixels);

    const Bitmap photo = codec.Decode(Jpeg(Gradient()));
    // Column 30 gives 30 * 8 = 240 and row 2 gives 2 * 16 = 32. Read bottom row first, the green
    // would be 13 * 16 = 208.
    EXPECT_NEAR(photo.At(30, 2)[0], 240, 6);
    EXPECT_NEAR(photo.At(30, 2)[1], 32, 6);
    EXPECT_EQ(photo.At(30, 2)[3], 255);
}

TEST(PngJpegCodec, RefusesDamagedAndAbsurdPictures) {
    const PngJpegCodec codec;
    const std::string png = codec.EncodePng(Gradient()), jpeg = Jpeg(Gradient());
    for (const std::string& bytes : {std::string(), std::string("GIF89a"), png.substr(0, png.size() / 2),
                                     jpeg.substr(0, jpeg.size() - 40)}) {
        EXPECT_THROW(codec.Decode(bytes), Error);
    }

    std::string huge = jpeg;
    // After the FF C0 marker come two bytes of length and one of precision, so height and width
    // start at offset 5. F0 01 is 61441.
    huge.replace(huge.find("\xFF\xC0") + 5, 4, "\xF0\x01\xF0\x01");
    EXPECT_THAT([&] { codec.Decode(huge); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("61441 x 61441")));
}

}  // namespace
}  // namespace quor
