/*
 * Keeps an object's place as local position, rotation and scale, and derives the world matrix from
 * them when it is asked for. A setter only marks the transform and its descendants stale;
 * LocalToWorld recomputes, refreshing the ancestors first. World setters convert to the parent's
 * space and go through the local ones.
 */
#include "platform/engine/transform.h"

#include "platform/engine/game_object.h"

namespace quor {

const Transform* Transform::Parent() const {
    return owner.Parent() ? &owner.Parent()->transform() : nullptr;
}

void Transform::Invalidate() {
    // Stopping here is right because a stale transform has only stale descendants: a child cannot
    // refresh without refreshing its parent first.
    if (stale) return;
    stale = true;
    for (std::size_t i = 0; i < owner.ChildCount(); ++i) owner.Child(i).transform().Invalidate();
}

void Transform::SetLocalPosition(Vector3 position) {
    if (localPosition == position) return;
    localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // Normalizing keeps rounding errors from building up over many small turns.
    localRotation = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (localScale == scale) return;
    localScale = scale;
    Invalidate();
}

const Matrix4& Transform::LocalToWorld() const {
    if (stale) {
        localToWorld = Compose(localPosition, localRotation, localScale);
        if (const Transform* parent = Parent()) localToWorld = parent->LocalToWorld() * localToWorld;
        stale = false;
        // The version counts recomputations, so several changes between two reads raise it by one.
        ++version;
    }
    return localToWorld;
}

std::uint32_t Transform::Version() const {
    // Refreshes first, or a change not yet computed would go unnoticed.
    LocalToWorld();
    return version;
}

Quaternion Transform::Rotation() const {
    return Parent() ? Parent()->Rotation() * localRotation : localRotation;
}

Vector3 Transform::LossyScale() const {
    const Quaternion rotation = Rotation();
    const Matrix4& world = LocalToWorld();
    // Each world axis is measured along the rotated unit axis. Unrotated, a parent scale of 2 and
    // a local scale of 3 give 6; a mirrored axis comes out negative.
    return {glm::dot(Vector3(world[0]), rotation * kRight), glm::dot(Vector3(world[1]), rotation * kUp),
            glm::dot(Vector3(world[2]), rotation * kForward)};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Recursion undoes the outermost ancestor first, then at each level position, rotation and
    // scale in that order.
    const Vector3 inParent = Parent() ? Parent()->InverseTransformPoint(world) : world;
    Vector3 local = Inverse(localRotation) * (inParent - localPosition);
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = localScale[axis] == 0 ? 0 : local[axis] / localScale[axis];
    return local;
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(Parent() ? Parent()->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(Parent() ? Inverse(Parent()->Rotation()) * rotation : rotation);
}

void Transform::Translate(Vector3 offset, Space space) {
    SetPosition(Position() + (space == Space::Self ? Rotation() * offset : offset));
}

void Transform::Rotate(Quaternion turn, Space space) {
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes, on the left about those of
        // the world.
        SetLocalRotation(localRotation * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    // A point at the object's own position gives no direction to look in.
    if (worldPoint != Position()) SetRotation(LookRotation(worldPoint - Position(), worldUp));
}

}  // namespace quor
