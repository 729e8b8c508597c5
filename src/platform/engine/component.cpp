/*
 * Keeps a component's callbacks in step with its own flags and with whether its object is active.
 * SetEnabled only stores a flag and tells the scene; Notify compares such flags with what the
 * component was last told and calls just the callbacks that make up the difference. Routines are
 * listed with the component and cancelled once Notify finds its object inactive.
 */
#include "platform/engine/component.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace quor {
namespace {

Task<> Logged(Task<> routine) {
    try {
        co_await routine;
    } catch (...) {
        LogException();
    }
}

}  // namespace

Component::Component() = default;

// Owner, routines and the awake and running flags start afresh, so a copy wakes on its own once it
// is attached.
Component::Component(const Component& other) : Object(other), enabled(other.enabled) {}

Component::~Component() = default;

GameObject& Component::gameObject() const {
    if (!owner) detail::ThrowMissingObject(IsDestroyed());
    return *owner;
}

Transform& Component::transform() const {
    return gameObject().transform();
}

Scene& Component::scene() const {
    return gameObject().scene();
}

void Component::SetEnabled(bool value) {
    if (std::exchange(enabled, value) != value && owner) scene().Notify({this});
}

bool Component::IsActiveAndEnabled() const {
    return enabled && !ending && owner && owner->ActiveInHierarchy();
}

void Component::Destroy() {
    if (owner) scene().doomedComponents.emplace_back(this);
}

void Component::Notify() {
    if (!awake && !ending && owner->ActiveInHierarchy()) {
        awake = true;
        LogErrorsOf([this] { Awake(); });
    }
    // This depends on the object alone: disabling just the component leaves its routines running.
    if (!owner->ActiveInHierarchy()) StopAllRoutines();
    if (running == IsActiveAndEnabled()) return;
    // Flipped before the callback, so that a Notify nested in it compares with the new state.
    running = !running;
    if (running) scene().List(*this);
    LogErrorsOf([this] { running ? OnEnable() : OnDisable(); });
}

Component::RoutineId Component::StartRoutine(Task<> routine) {
    static RoutineId lastId = 0;
    if (ending || !owner || !owner->ActiveInHierarchy()) routine.Cancel();
    if (routine.IsDone()) return 0;
    // Entries of finished routines leave the list here, not when they are stopped.
    std::erase_if(routines, [](const Routine& old) { return old.task.IsDone(); });
    routines.push_back({++lastId, Logged(std::move(routine))});
    return lastId;
}

// A routine that stops itself is still running, so it stays listed until it has gone.
void Component::StopRoutine(RoutineId routine) {
    for (std::size_t i = 0; i < routines.size(); ++i) {
        if (routines[i].id == routine) return routines[i].task.Cancel();
    }
}

void Component::StopAllRoutines() {
    for (std::size_t i = 0; i < routines.size(); ++i) routines[i].task.Cancel();
}

}  // namespace quor
