/*
 * Turns PNG or JPEG bytes held in memory into RGBA bitmaps, and bitmaps into PNG bytes. Decode
 * picks the library by the leading bytes alone. Both decoders read the header first, get a bitmap
 * from BitmapOfDeclaredSize, and only then let the library write pixels into it. A library failure
 * is thrown as Error with the library's own message.
 */
#include "backends/image/png_jpeg_codec.h"

#include <png.h>
#include <turbojpeg.h>

#include <cstdint>
#include <memory>
#include <vector>

#include <fmt/core.h>

#include "platform/core/errors.h"
#include "platform/core/scope_exit.h"

namespace quor {
namespace {

constexpr std::int64_t kLongestSide = 16384;
// At four bytes a pixel this caps a bitmap at 256 MB. A square of kLongestSide would hold about
// 268 million pixels, so both limits are needed.
constexpr std::int64_t kMostPixels = 64'000'000;

// A few bytes of header can ask for gigabytes, so the size is checked before anything is allocated.
Bitmap BitmapOfDeclaredSize(std::int64_t width, std::int64_t height) {
    // The sides are bounded before they are multiplied, and in 64 bits, so the product cannot
    // overflow.
    if (width < 1 || height < 1 || width > kLongestSide || height > kLongestSide ||
        width * height > kMostPixels) {
        throw Error(fmt::format("Could not decode the picture: it declares {} x {} pixels", width, height));
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

Bitmap DecodePng(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    const ScopeExit release([&] { png_image_free(&image); });
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        Bitmap bitmap = BitmapOfDeclaredSize(image.width, image.height);
        image.format = PNG_FORMAT_RGBA;
        // Takes 16-bit samples without gamma information as sRGB; libpng would otherwise read them
        // as linear and the picture would come out too bright.
        image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
        if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return bitmap;
    }
    throw Error(fmt::format("Could not decode the PNG picture: {}", image.message));
}

Bitmap DecodeJpeg(std::string_view bytes) {
    const std::unique_ptr<void, int (*)(tjhandle)> decoder(tjInitDecompress(), tjDestroy);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    int width = 0, height = 0, sampling = 0, colorSpace = 0;
    if (tjDecompressHeader3(decoder.get(), data, bytes.size(), &width, &height, &sampling, &colorSpace) ==
        0) {
        Bitmap bitmap = BitmapOfDeclaredSize(width, height);
        // A pitch of 0 means tightly packed rows of width * 4 bytes. The scan limit makes a
        // progressive JPEG with an excessive number of scans fail instead of keeping the decoder
        // busy.
        if (tjDecompress2(decoder.get(), data, bytes.size(), bitmap.pixels.data(), width, 0, height,
                          TJPF_RGBA, TJFLAG_LIMITSCANS) == 0) {
            return bitmap;
        }
    }
    throw Error(fmt::format("Could not decode the JPEG picture: {}", tjGetErrorStr2(decoder.get())));
}

}  // namespace

Bitmap PngJpegCodec::Decode(std::string_view bytes) const {
    if (bytes.starts_with("\x89PNG")) return DecodePng(bytes);
    if (bytes.starts_with("\xFF\xD8")) return DecodeJpeg(bytes);
    throw Error("Could not decode the picture: it is neither PNG nor JPEG");
}

std::string PngJpegCodec::EncodePng(const Bitmap& bitmap, PngAlpha alpha) const {
    const bool opaque = alpha == PngAlpha::Drop;
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width),
                    .height = static_cast<png_uint_32>(bitmap.height),
                    .format = opaque ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA};
    std::vector<std::uint8_t> colours;
    if (opaque) {
        // Three of every four bytes stay: two pixels shrink from 8 bytes to 6.
        colours.reserve(bitmap.pixels.size() / 4 * 3);
        for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4)
            colours.insert(colours.end(), &bitmap.pixels[i], &bitmap.pixels[i + 3]);
    }
    // This is an upper bound for the encoded size. The write call puts the true length into
    // `size`, and the string is cut to it afterwards.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    const std::uint8_t* pixels = opaque ? colours.data() : bitmap.pixels.data();
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, 0, nullptr)) {
        throw Error(fmt::format("Could not encode the picture: {}", image.message));
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace quor
