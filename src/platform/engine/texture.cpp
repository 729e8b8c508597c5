/*
 * Edits the pixels of a texture, calling MarkChanged with each change, and makes sprites that
 * cover a whole texture.
 */
#include "platform/engine/texture.h"

namespace quor {

Texture::Texture(int width, int height, Color color) : Texture(Bitmap(width, height)) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) SetPixel(x, y, color);
    }
}

Bitmap Texture::SetPixels(Bitmap replacement) {
    MarkChanged();
    return std::exchange(pixels, std::move(replacement));
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    // Bitmap rows are counted from the top, y from the bottom: at height 4, y = 0 is row 3.
    std::uint8_t* channel = pixels.At(x, Height() - 1 - y);
    for (const float value : {color.r, color.g, color.b, color.a}) *channel++ = ToByte(value);
    MarkChanged();
}

Sprite::Sprite(std::shared_ptr<Texture> whole) : texture(std::move(whole)) {
    if (texture) rect.size = {texture->Width(), texture->Height()};
}

}  // namespace quor
