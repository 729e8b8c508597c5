/*
 * Keeps whether markers and anchors are found, hiding their objects while they are not. Enabling
 * puts a component into the scene's shared set for its type; disabling takes it out and reports a
 * loss. Changes go through SetTracked, which ignores repeats.
 */
#include "platform/ar/trackable.h"

#include "platform/core/log.h"
#include "platform/engine/enabled_set.h"
#include "platform/engine/scene.h"

namespace quor {

HandlerId Trackable::RegisterStateHandler(Object& owner, StateHandler handler) {
    const auto guarded = [handler = std::move(handler)](TrackableStatus previous, TrackableStatus current) {
        LogErrorsOf([&] { handler(previous, current); });
    };
    const HandlerId id = stateChanged.Add(owner, guarded);
    // Without this, a handler registered late would miss a pose until the next change.
    if (IsFound(status)) guarded(TrackableStatus::NoPose, status);
    return id;
}

void Trackable::SetTracked(bool tracked) {
    if (tracked == IsFound(status)) return;
    const auto previous = std::exchange(status, tracked ? TrackableStatus::Tracked : TrackableStatus::NoPose);
    gameObject().hidden = !tracked;
    // Handlers run last, when the status and the visibility already agree.
    stateChanged(previous, status);
}

void Trackable::OnAdded() {
    gameObject().hidden = true;
}

void ImageTarget::Assign(std::string name, PreparedImage picture) {
    trackableName = std::move(name);
    image = std::move(picture);
    // The old picture's pose says nothing about the new one, so handlers hear of a loss first.
    SetTracked(false);
}

void ImageTarget::OnEnable() {
    scene().Shared<EnabledSet<ImageTarget>>().Add(*this);
}

void ImageTarget::OnDisable() {
    scene().Shared<EnabledSet<ImageTarget>>().Remove(*this);
    SetTracked(false);
}

void Anchor::OnEnable() {
    scene().Shared<EnabledSet<Anchor>>().Add(*this);
}

void Anchor::OnDisable() {
    scene().Shared<EnabledSet<Anchor>>().Remove(*this);
    placed = false;
    SetTracked(false);
}

}  // namespace quor
