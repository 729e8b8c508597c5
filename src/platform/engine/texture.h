#pragma once

#include <memory>

#include "platform/core/bitmap.h"
#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/engine/gpu_asset.h"

namespace quor {

enum class TextureWrap { Repeat, Clamp, Mirror };

// A picture to draw with. Texture coordinates run from (0, 0) at the bottom left to (1, 1).
class Texture final : public GpuAsset {
public:
    explicit Texture(Bitmap pixels, std::string name = {})
        : GpuAsset(std::move(name)), pixels(std::move(pixels)) {}
    // Filled with one colour.
    Texture(int width, int height, Color color = Color::White());

    int Width() const { return pixels.width; }
    int Height() const { return pixels.height; }
    const Bitmap& Pixels() const { return pixels; }
    // Returns the old pixels, so that their memory can be used again.
    Bitmap SetPixels(Bitmap replacement);
    // From the bottom left; a point outside is ignored.
    void SetPixel(int x, int y, Color color);

    TextureWrap wrapU = TextureWrap::Repeat;
    TextureWrap wrapV = TextureWrap::Repeat;
    bool smooth = true;          // false shows each pixel as a square
    bool mipmaps = true;         // off for pictures that change every frame
    bool isColor = true;         // false for normals and other numbers, which are not sRGB
    bool premultiplied = false;  // colours multiplied by their alpha, as canvases draw them

private:
    Bitmap pixels;
};

// A rectangle of a texture, in pixels from the bottom left, with a pivot from (0, 0) to (1, 1).
struct Sprite {
    Sprite() = default;
    // The whole texture; no texture gives no sprite.
    explicit Sprite(std::shared_ptr<Texture> whole);

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;

    std::shared_ptr<Texture> texture;
    Rect rect;
    Vector2 pivot{0.5f};
};

}  // namespace quor
