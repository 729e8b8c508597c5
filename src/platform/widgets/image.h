#pragma once

#include <optional>

#include "platform/engine/texture.h"
#include "platform/widgets/graphic.h"

namespace quor {

struct DrawQuad;

enum class ImageFit {
    Stretch,
    Contain,  // the whole picture, undistorted and centred
    Cover,    // the whole rectangle, undistorted, with the picture's edges cut off
};

struct Shadow {
    Color color;
    float blur = 0;
    float drop = 0;  // downwards
};

// A rectangle of one colour, or a picture tinted by it. It asks its layout group for no size.
class Image final : public Graphic {
public:
    explicit Image(Color color = Color::White(), float cornerRadius = 0)
        : Graphic(color, true), cornerRadius(cornerRadius) {}

    // Shows all of the texture, also when its size changes, as that of a video does.
    void SetTexture(std::shared_ptr<Texture> texture);

    DrawQuad Quad() const;
    void Paint(Painter& painter) override;

    Sprite sprite;  // one with an empty rectangle is its whole texture
    ImageFit fit = ImageFit::Stretch;
    float cornerRadius;                // any large value makes a pill or a circle
    float fillAmount = 1;              // how much of the width is drawn, from the left
    std::optional<Color> bottomColor;  // `color` blends into it from top to bottom
    Color borderColor;
    float borderWidth = 0;
    Shadow shadow;
    Color highlight;  // laid over it; a Selectable shows presses with it
};

}  // namespace quor
