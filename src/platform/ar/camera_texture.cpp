/*
 * Creates a texture at the first frame that has a picture, then refreshes its pixels in place.
 */
#include "platform/ar/camera_texture.h"

#include "platform/engine/texture.h"

namespace quor {

std::shared_ptr<Texture> CameraTexture::Show(const CameraFrame& frame) {
    if (!frame) return nullptr;
    if (!texture) {
        texture = std::make_shared<Texture>(Bitmap(), "Camera");
        texture->wrapU = texture->wrapV = TextureWrap::Clamp;
        texture->mipmaps = false;
    }
    // Holding the last picture keeps its address from being reused, so a different pointer means a
    // different picture.
    if (std::exchange(shown, frame.picture) != frame.picture) texture->SetPixels(*frame.picture);
    return texture;
}

}  // namespace quor
