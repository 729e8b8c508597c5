/*
 * Paints a small square picture pixel by pixel, brightest in the middle and darkening or tinting
 * towards `edge` with the distance from there.
 */
#include "app/backdrop.h"

#include "platform/engine/texture.h"

namespace quor {

std::shared_ptr<Texture> MakeBackdrop(Color edge) {
    constexpr int kSide = 96;
    constexpr Color kLight = Color::Rgb(0x46536B);
    auto backdrop = std::make_shared<Texture>(kSide, kSide);
    backdrop->wrapU = backdrop->wrapV = TextureWrap::Clamp;
    backdrop->mipmaps = false;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const Vector2 offset = (Vector2(x, y) + 0.5f) / float(kSide) - 0.5f;
            // Almost 1 in the middle, 1 / 4.5 = 0.22 halfway along a side and 1 / 8 = 0.125 in a
            // corner, so even the corners keep a trace of kLight.
            const float light = 1 / (1 + 14 * glm::dot(offset, offset));
            backdrop->SetPixel(x, y,
                               {glm::mix(edge.r, kLight.r, light), glm::mix(edge.g, kLight.g, light),
                                glm::mix(edge.b, kLight.b, light), 1});
        }
    }
    return backdrop;
}

}  // namespace quor
