#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/task.h"
#include "platform/engine/forward.h"
#include "platform/engine/object.h"

namespace quor {

// A piece of behaviour or data on a game object, made by GameObject::AddComponent. It is not on
// its object yet while its constructor runs. An error of a callback is logged and the frame goes on.
class Component : public Object {
public:
    // These throw NullReferenceError once the component is destroyed.
    GameObject& gameObject() const;
    Transform& transform() const;
    Scene& scene() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;

    // Takes the component off its object at the end of the frame.
    void Destroy();

    // Makes `routine` frame-stepped: it is cancelled when the object is switched off or the
    // component destroyed, and at once when the object is off now. Its error is logged.
    using RoutineId = std::uint64_t;  // 0 names none
    RoutineId StartRoutine(Task<> routine);
    void StopRoutine(RoutineId routine);
    void StopAllRoutines();

protected:
    Component();
    Component(const Component& other);
    ~Component() override;

    // For Clone: `return CopyOf(*this);`
    template <class T>
    static std::shared_ptr<Component> CopyOf(const T& original) {
        return std::make_shared<T>(original);
    }

    // At once when added, even to an object that is off.
    virtual void OnAdded() {}
    // Once, when the object is first active.
    virtual void Awake() {}
    // When the component becomes active and enabled, and when it no longer is.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, before its first per-frame callback.
    virtual void Start() {}
    // Always last, also when it never woke. All objects that go with it are still there.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // The object got another parent; it gained or lost a child, or their order changed.
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}

    // What a copy of the object gets in place of this component; by default nothing.
    virtual std::shared_ptr<Component> Clone() const { return nullptr; }
    // Called on that copy once the whole subtree is copied, to point its handles at the new objects.
    virtual void Relink(const CopyMap&) {}

private:
    friend Engine;
    friend GameObject;
    friend Scene;

    enum Step : std::uint8_t { kStart, kFixedUpdate, kUpdate, kLateUpdate, kStepCount };
    struct Routine {
        RoutineId id;
        Task<> task;
    };

    // Every 0.02 s of game time; every frame; every frame after all updates and waiting tasks.
    // A component that does not override one of them is called once and then never again.
    virtual void FixedUpdate() { Leave(kFixedUpdate); }
    virtual void Update() { Leave(kUpdate); }
    virtual void LateUpdate() { Leave(kLateUpdate); }

    void Leave(Step step) { wantedSteps &= static_cast<std::uint8_t>(~(1 << step)); }
    // Makes the callbacks catch up with the state of the component and its object.
    void Notify();

    GameObject* owner = nullptr;
    std::vector<Routine> routines;
    std::uint8_t wantedSteps = (1 << kStepCount) - 1;
    std::uint8_t listedSteps = 0;
    bool enabled = true;
    bool awake = false;
    bool running = false;  // between OnEnable and OnDisable
    bool ending = false;
};

}  // namespace quor
