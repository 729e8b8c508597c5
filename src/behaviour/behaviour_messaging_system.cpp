/*
 * Passes a text from outside the graphs to the registered triggers through one event. Each
 * registration is kept as a handler in the event and as a pair with its handler id; the two must
 * change together, as removal goes through that id.
 */
#include "behaviour/behaviour_messaging_system.h"

#include <algorithm>

#include "behaviour/message_trigger.h"
#include "platform/core/log.h"

namespace quor {

void BehaviourMessagingSystem::SendBehaviourMessage(const std::optional<std::string>& message) const {
    delivery(message);
}

void BehaviourMessagingSystem::RegisterOnMessageReceivedTrigger(behaviour::MessageTrigger* trigger) {
    if (!trigger) return;
    triggers.emplace_back(trigger,
                          delivery.Add(*trigger, [trigger](const std::optional<std::string>& message) {
                              // Caught for each trigger, so that one failing does not keep the
                              // message from the next.
                              LogErrorsOf([&] { trigger->CallTriggerIfMessageMatches(message); });
                          }));
}

void BehaviourMessagingSystem::UnregisterOnMessageReceivedTrigger(const behaviour::MessageTrigger* trigger) {
    // Finds the earliest registration only, so a trigger registered twice must be removed twice.
    const auto found = std::find_if(triggers.begin(), triggers.end(),
                                    [&](const auto& entry) { return entry.first == trigger; });
    if (found == triggers.end()) return;
    delivery.Remove(found->second);
    triggers.erase(found);
}

void BehaviourMessagingSystem::UnregisterAllOnMessageReceivedTriggers() {
    delivery.Clear();
    triggers.clear();
}

}  // namespace quor
