/*
 * Turns the plain values of a UI description into widget values. Colours, styles and alignments
 * are direct mappings; pictures are decoded and charged to a budget that the caller passes along.
 */
#include "ui/described/converter.h"

#include "platform/core/errors.h"
#include "platform/core/log.h"
#include "platform/device/image_codec.h"
#include "platform/engine/engine.h"
#include "util/base64.h"

namespace quor::described::Converter {

Color ConvertColor(ColorRGBA color) {
    return {color.r, color.g, color.b, color.a};
}

TextStyle ConvertFontStyle(UIFontStyle style) {
    TextStyle converted;
    // A style is one value, so bold, italic and underline exclude each other here.
    if (style == UIFontStyle::Bold) converted.font.weight = Font::kBold;
    converted.font.italic = style == UIFontStyle::Italic;
    converted.underline = style == UIFontStyle::Underlined;
    return converted;
}

Vector2 ConvertTextAlignment(Alignment alignment) {
    // As unsigned numbers, negative values become huge, so one upper bound rejects both ends.
    // Column 1 and row 2 give (0.5, 1).
    const auto column = static_cast<unsigned>(alignment.horizontal);
    const auto row = static_cast<unsigned>(alignment.vertical);
    return column <= 2 && row <= 2 ? Vector2(column, row) * 0.5f : anchor::kTopLeft;
}

Sprite ConvertBase64ImageToSprite(const OptionalText& base64, PictureBudget& budget) {
    Sprite sprite;
    if (!base64 || base64->empty()) return sprite;
    // An error ends the lambda before `sprite` is assigned, so the caller gets an empty sprite and
    // the rest of the UI is still built.
    LogErrorsOf([&] {
        Bitmap pixels = Engine::Current().device.Get<ImageCodec>().Decode(FromBase64(*base64));
        // Widened before multiplying, so large dimensions do not overflow an int.
        const std::int64_t count = std::int64_t(pixels.width) * pixels.height;
        // The size is known only after decoding. From 64,000,000 pixels, a picture of 8000 x 6000
        // leaves 16,000,000; one of 5000 x 4000 is then refused and costs nothing, so smaller ones
        // can still follow.
        if (count > budget.pixelsLeft) {
            throw Error(
                fmt::format("Could not show a picture of {} x {} pixels: the pictures of the UI would have "
                            "more than {} pixels in all",
                            pixels.width, pixels.height, PictureBudget().pixelsLeft));
        }
        budget.pixelsLeft -= count;
        sprite = Sprite(std::make_shared<Texture>(std::move(pixels)));
        sprite.texture->wrapU = sprite.texture->wrapV = TextureWrap::Clamp;
    });
    return sprite;
}

}  // namespace quor::described::Converter
