#pragma once

#include <cstdint>

#include "platform/engine/texture.h"
#include "platform/widgets/text.h"
#include "ui/described/values.h"

namespace quor::described {

// A few bytes of a picture can take a quarter of a gigabyte once decoded, so the pictures of one
// tree share a budget of pixels, as large as the largest picture.
struct PictureBudget {
    std::int64_t pixelsLeft = 64'000'000;
};

}  // namespace quor::described

// From the values of a description to those of the widgets.
namespace quor::described::Converter {

Color ConvertColor(ColorRGBA color);
TextStyle ConvertFontStyle(UIFontStyle style);
// The top left for anything but the nine known combinations.
Vector2 ConvertTextAlignment(Alignment alignment);
// No sprite for no text, nor for a broken picture or one beyond the budget, which are logged.
Sprite ConvertBase64ImageToSprite(const OptionalText& base64, PictureBudget& budget);

}  // namespace quor::described::Converter
