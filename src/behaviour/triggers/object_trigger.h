#pragma once

#include "behaviour/references/game_object_reference.h"
#include "behaviour/workflow_behaviour.h"
#include "platform/engine/game_object.h"

namespace quor::behaviour {

// Base of the triggers that listen to one scene object, which is chosen once, when they connect.
class ObjectTrigger : public Trigger {
protected:
    using Target = std::shared_ptr<GameObjectReference>;

    explicit ObjectTrigger(std::string_view inputID = "gameobject") : target(this, inputID) {}

    // Subscribes to the object. `pulled` may be null. An error goes to the engine log.
    virtual Task<> Watch(Target pulled) = 0;
    // For an output that hands the object on.
    Pending PullTarget() { return target.Request().Forward(); }

private:
    void Connect(BehaviourRepository&) final { WatchTarget().Detach(); }
    Task<> WatchTarget() {
        Target pulled = co_await target;
        co_await Watch(std::move(pulled));
    }

    In<GameObjectReference> target;
};

}  // namespace quor::behaviour
