#pragma once

#include <cstdint>

#include "platform/core/geometry.h"
#include "platform/engine/forward.h"

namespace quor {

enum class Space { Self, World };

// Where a game object is, relative to its parent and in the world. Part of its object.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalEulerAngles() const { return ToEuler(localRotation); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    // The scale in the world, as far as three factors can tell it.
    Vector3 LossyScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }

    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    Vector3 Forward() const { return Rotation() * kForward; }

    // With Space::Self, along the object's own axes, without its scale.
    void Translate(Vector3 offset, Space space = Space::Self);
    void Rotate(Quaternion turn, Space space = Space::Self);
    void LookAt(Vector3 worldPoint, Vector3 worldUp = kUp);

    const Matrix4& LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const { return MultiplyPoint(LocalToWorld(), local); }
    // An axis that is scaled to nothing gives 0.
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Differs from its earlier values whenever LocalToWorld may do so; for caches.
    std::uint32_t Version() const;

private:
    friend GameObject;

    const Transform* Parent() const;
    void Invalidate();

    GameObject& owner;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1};
    mutable Matrix4 localToWorld;
    mutable std::uint32_t version = 0;
    mutable bool stale = true;  // then so are all descendants
};

}  // namespace quor
