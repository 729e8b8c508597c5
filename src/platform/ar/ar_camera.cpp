#include "platform/ar/ar_camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/errors.h"
#include "platform/engine/camera.h"
#include "platform/engine/enabled_set.h"
#include "platform/engine/scene.h"

namespace quor {

void ArCamera::OnAdded() {
    gameObject().GetOrAddComponent<Camera>();
}

void ArCamera::OnEnable() {
    scene().Shared<EnabledSet<ArCamera>>().Add(*this);
}

void ArCamera::OnDisable() {
    scene().Shared<EnabledSet<ArCamera>>().Remove(*this);
}

void ArCamera::Show(const CameraFrame& frame) {
    Camera& camera = Require(gameObject().GetComponent<Camera>());
    camera.background = background.Show(frame);
    if (!frame) return;
    // The picture covers the screen, so a screen that is wider in shape cuts off its top and bottom.
    const Vector2 screen = camera.PixelSize();
    const float heightPerWidth =
        std::min(float(frame.picture->height) / float(frame.picture->width), screen.y / screen.x);
    const float halfWidth = std::tan(glm::radians(frame.optics.fieldOfView) / 2);
    camera.fieldOfView = 2 * glm::degrees(std::atan(halfWidth * heightPerWidth));
}

}  // namespace quor
