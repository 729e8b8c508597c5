/*
 * Fires a graph trigger when a message from the container's messaging system equals the text in
 * the module's input. Connect registers the module with that system, which hands messages to
 * CallTriggerIfMessageMatches, and Check compares them once the input has been pulled. CleanUp
 * unregisters it.
 */
#include "behaviour/behaviour_container.h"
#include "behaviour/behaviour_messaging_system.h"
#include "behaviour/message_trigger.h"
#include "behaviour/module_registry.h"
#include "behaviour/triggers/triggers.h"
#include "platform/core/log.h"

namespace quor::behaviour {
namespace {

class OnMessageReceived final : public MessageTrigger {
    void Connect(BehaviourRepository&) override {
        // Kept so that CleanUp unregisters from the same system. Without one the trigger stays
        // silent.
        bus = Container().messagingSystem;
        if (bus) bus->RegisterOnMessageReceivedTrigger(this);
    }

    void CleanUp() override {
        MessageTrigger::CleanUp();
        if (bus) bus->UnregisterOnMessageReceivedTrigger(this);
    }

    void CallTriggerIfMessageMatches(const std::optional<std::string>& sent) override {
        Check(sent).Detach();
    }

    // Takes the text by value, because the sender's reference may be gone when the wait for the
    // input ends.
    Task<> Check(std::optional<std::string> sent) {
        const auto awaited = co_await message;
        LogInfo("message recieved: {}", sent.value_or(""));
        // A message without text is not equal to an empty one, although the log line above shows
        // both alike.
        if (awaited == sent) CallTrigger();
    }

    Handle<BehaviourMessagingSystem> bus;
    In<std::string> message{this, "message"};
};

// Graphs may hold it, but nothing fires it: they branch on the output triggers of OpenDialog.
class OnDialogButtonTrigger final : public Trigger {
    Out<std::string> clickedButton{this, "clickedbutton"};
};

}  // namespace

void RegisterMessageTriggers() {
    RegisterModule<OnMessageReceived>("Triggers.OnMessageReceived");
    RegisterModule<OnDialogButtonTrigger>("Triggers.OnDialogButtonTrigger");
}

}  // namespace quor::behaviour
