#pragma once

#include "platform/engine/texture.h"
#include "platform/widgets/text.h"
#include "ui/described/values.h"

// From the values of a description to those of the widgets.
namespace quor::described::Converter {

Color ConvertColor(ColorRGBA color);
TextStyle ConvertFontStyle(UIFontStyle style);
// The top left for anything but the nine known combinations.
Vector2 ConvertTextAlignment(Alignment alignment);
// No sprite for no text, nor for a broken picture, which is logged.
Sprite ConvertBase64ImageToSprite(const OptionalText& base64);

}  // namespace quor::described::Converter
