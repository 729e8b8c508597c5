/*
 * Keeps one listener list per event in an instance shared through the engine.
 * LocalizationService::ChangeLanguage raises the event after switching.
 */
#pragma once

#include <functional>
#include <map>

#include "platform/core/event.h"
#include "platform/engine/engine.h"

namespace quor {

enum class LocalizationEvents { LANGUAGE_CHANGED };

// Listeners run in the order of their registration.
class LocalizationEventHandler {
public:
    static LocalizationEventHandler& Instance() {
        return Engine::Current().Shared<LocalizationEventHandler>();
    }

    HandlerId RegisterListener(LocalizationEvents event, std::function<void()> listener) {
        // Keep the returned id: UnregisterListener needs it, together with the same event.
        return eventListeners[event].Add(std::move(listener));
    }
    void UnregisterListener(LocalizationEvents event, HandlerId listener) {
        eventListeners[event].Remove(listener);
    }
    // An event nobody registered for gets an empty list here, so nothing runs.
    void Invoke(LocalizationEvents event) { eventListeners[event](); }

private:
    std::map<LocalizationEvents, Event<>> eventListeners;
};

}  // namespace quor
