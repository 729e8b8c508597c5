#pragma once

#include "platform/ar/camera_texture.h"
#include "platform/engine/component.h"

namespace quor {

// Makes the Camera of its object, which it adds if need be, see as the device's camera does: the session
// gives it the picture as its background, the matching field of view, and its pose.
class ArCamera final : public Component {
private:
    friend class ArSession;

    void OnAdded() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const CameraFrame& frame);

    CameraTexture background;
};

}  // namespace quor
