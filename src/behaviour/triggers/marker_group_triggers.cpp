/*
 * Turns the found, lost and moved events of the scene's MultiTargetHandler into graph triggers.
 * Connect looks the handler up and lets the derived class subscribe to its event. An event then
 * goes through Accept, which stores the marker's id and position and fires the trigger, and the
 * outputs read those stored values. CleanUp ends the subscription, so that the scene's handler no
 * longer calls into the module.
 */
#include "behaviour/module_registry.h"
#include "behaviour/triggers/multi_target_handler.h"
#include "behaviour/triggers/subscription.h"
#include "behaviour/triggers/triggers.h"
#include "behaviour/workflow_behaviour.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"

namespace quor::behaviour {
namespace {

// In a scene without a MultiTargetHandler these stay silent.
class MarkerGroupTrigger : public Trigger {
protected:
    virtual void Subscribe(MultiTargetHandler& markers) = 0;

    void Accept(const std::string& id, Vector3 position = {}) {
        // Until Start has run, an event is dropped and leaves the stored id and position as they
        // were.
        if (!enabled) return;
        // Both fields are set before CallTrigger, because what the trigger runs may pull the
        // outputs that read them.
        lastID = id;
        lastPosition = position;
        CallTrigger();
    }

    Value LastPosition() const { return lastPosition; }

    // Holds one handler at a time: a second Begin before End would lose the means to remove the
    // first.
    Subscription subscription;

private:
    void Connect(BehaviourRepository&) final {
        if (auto* markers = Engine::Current().scene().FindObjectOfType<MultiTargetHandler>())
            Subscribe(*markers);
    }
    void Start() final { enabled = true; }
    void CleanUp() final {
        Trigger::CleanUp();
        subscription.End();
    }

    Value LastID() const { return lastID; }

    std::string lastID;
    Vector3 lastPosition;
    // Stays true after CleanUp, so it is the ended subscription that stops later events.
    bool enabled = false;
    Out<std::string> idOutput{this, "markerid", &MarkerGroupTrigger::LastID};
};

// The event to listen to is a template argument, which lets found and lost share this class.
// Neither carries a position, so Accept stores the default one and no position output is declared.
template <MultiTargetHandler::MarkerUpdate MultiTargetHandler::*Raised>
class PresenceTrigger final : public MarkerGroupTrigger {
    void Subscribe(MultiTargetHandler& markers) override {
        subscription.Begin(*this, markers, Raised, [this](const std::string& id) { Accept(id); });
    }
};

class MovedTrigger final : public MarkerGroupTrigger {
    void Subscribe(MultiTargetHandler& markers) override {
        subscription.Begin(*this, markers, &MultiTargetHandler::OnMarkerMoved,
                           [this](const std::string& id, Vector3 position) { Accept(id, position); });
    }

    Out<Vector3> positionOutput{this, "position", &MovedTrigger::LastPosition};
};

}  // namespace

void RegisterMarkerGroupTriggers() {
    RegisterModule<PresenceTrigger<&MultiTargetHandler::OnMarkerFound>>(
        "Triggers.OnMarkerGroupMemberFoundTrigger");
    RegisterModule<PresenceTrigger<&MultiTargetHandler::OnMarkerLost>>(
        "Triggers.OnMarkerGroupMemberLostTrigger");
    RegisterModule<MovedTrigger>("Triggers.OnMarkerGroupMemberMovedTrigger");
}

}  // namespace quor::behaviour
