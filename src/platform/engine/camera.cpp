/*
 * Converts points between the world, the camera's view and screen pixels, and keeps enabled
 * cameras in the scene's set. The projection and both point conversions build on HalfView, so what
 * is drawn and what is picked agree.
 */
#include "platform/engine/camera.h"

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/engine/enabled_set.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"

namespace quor {

Camera* Camera::Main(Scene& scene) {
    for (Camera* camera : scene.Shared<EnabledSet<Camera>>().All()) {
        if (!camera->targetSize) return camera;
    }
    return nullptr;
}

Vector2 Camera::PixelSize() const {
    // At least one pixel each way, so the divisions by this size hold even for an empty screen.
    return glm::max(targetSize.value_or(Engine::Current().device.screen.Size()), Vector2(1));
}

Vector2 Camera::HalfView() const {
    const Vector2 size = PixelSize();
    // At 60 degrees and 1920 x 1080 this is about (1.03, 0.58).
    return Vector2(size.x / size.y, 1) * std::tan(glm::radians(fieldOfView) / 2);
}

Matrix4 Camera::WorldToView() const {
    const Quaternion back = Inverse(transform().Rotation());
    // The inverse of turning and then moving: the position has to be turned back too, before it is
    // subtracted.
    return Compose(back * -transform().Position(), back, Vector3(1));
}

Matrix4 Camera::Projection() const {
    const Vector2 half = HalfView() * nearClipPlane;
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 view = MultiplyPoint(WorldToView(), world);
    // At z = 0 there is no projection, so the point counts as centred. Behind the camera the
    // division mirrors the point, and the negative z returned tells callers so.
    const Vector2 centered = view.z == 0 ? Vector2() : Vector2(view) / (HalfView() * view.z);
    return {(centered + 1.0f) * 0.5f * PixelSize(), view.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector2 centered = Vector2(screen) / PixelSize() * 2.0f - 1.0f;
    return transform().Position() + transform().Rotation() * (Vector3(centered * HalfView(), 1) * screen.z);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    // At z = 1 the vector reaches exactly 1 along the view axis, so scaling it by nearClipPlane
    // ends on the near plane. A normalised one would fall short away from the centre.
    const Vector3 toward = ScreenToWorldPoint({screen, 1}) - transform().Position();
    return {transform().Position() + toward * nearClipPlane, glm::normalize(toward)};
}

void Camera::OnEnable() {
    scene().Shared<EnabledSet<Camera>>().Add(*this);
}

void Camera::OnDisable() {
    scene().Shared<EnabledSet<Camera>>().Remove(*this);
}

}  // namespace quor
