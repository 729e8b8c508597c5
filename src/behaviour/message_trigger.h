#pragma once

#include <string>

#include "behaviour/workflow_behaviour.h"

namespace quor::behaviour {

// A trigger module as the BehaviourMessagingSystem sees it.
class MessageTrigger : public Trigger {
public:
    virtual void CallTriggerIfMessageMatches(const std::optional<std::string>& message) = 0;
};

}  // namespace quor::behaviour
