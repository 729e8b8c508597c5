#pragma once

#include <memory>
#include <optional>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/engine/component.h"

namespace quor {

// Looks along its object's z axis. Screen points are pixels from the bottom left; their z is the
// distance in front of the camera. Those that are active and enabled are in EnabledSet<Camera>.
class Camera final : public Component {
public:
    // The oldest active camera that draws to the screen, or null.
    static Camera* Main(Scene& scene);

    Vector2 PixelSize() const;
    // The object's scale plays no part.
    Matrix4 WorldToView() const;
    // From the left-handed view space to clip space with z from -1 to 1.
    Matrix4 Projection() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // Starts on the near plane.
    Ray ScreenPointToRay(Vector2 screen) const;

    float fieldOfView = 60;  // vertical, in degrees
    float nearClipPlane = 0.01f;
    float farClipPlane = 1000;
    Color backgroundColor = Color::Black();
    // Drawn behind everything, centred and scaled so that it covers the picture.
    std::shared_ptr<Texture> background;
    // When set, the camera is for off-screen pictures of this size and never draws to the screen.
    std::optional<Vector2> targetSize;
    // When set, the camera sees only this object and what hangs under it.
    Handle<GameObject> subject;

private:
    // Half the width and height of the view at distance 1.
    Vector2 HalfView() const;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace quor
