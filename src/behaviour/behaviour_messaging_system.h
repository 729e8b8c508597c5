#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "behaviour/forward.h"
#include "platform/core/event.h"
#include "platform/engine/component.h"

namespace quor {

namespace behaviour {
class MessageTrigger;
}

// Lets something outside the graphs, such as a button, start chains by sending a text.
class BehaviourMessagingSystem final : public Component {
public:
    // Offers the message, in order, to every trigger that is registered now and still is at its turn.
    // It does not wait for the chains, and no error of theirs reaches the sender.
    void SendBehaviourMessage(const std::optional<std::string>& message) const;

    // Null is ignored; a trigger that is registered twice hears every message twice.
    void RegisterOnMessageReceivedTrigger(behaviour::MessageTrigger* trigger);
    void UnregisterOnMessageReceivedTrigger(const behaviour::MessageTrigger* trigger);
    void UnregisterAllOnMessageReceivedTriggers();

private:
    Event<std::optional<std::string>> delivery;
    std::vector<std::pair<const behaviour::MessageTrigger*, HandlerId>> triggers;
};

}  // namespace quor
