#pragma once

#include <memory>

#include "platform/device/camera_source.h"
#include "platform/engine/forward.h"

namespace quor {

// Keeps camera frames in one texture, for a preview or a background.
class CameraTexture {
public:
    // The texture, showing `frame`; null for an empty frame.
    std::shared_ptr<Texture> Show(const CameraFrame& frame);

private:
    std::shared_ptr<const Bitmap> shown;
    std::shared_ptr<Texture> texture;
};

}  // namespace quor
