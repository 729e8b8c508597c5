#pragma once

#include <functional>
#include <utility>

#include "behaviour/behaviour.h"
#include "platform/core/event.h"
#include "platform/engine/object.h"

namespace quor::behaviour {

// A module's handler on the event of a component that belongs to the scene and so outlives the graph.
class Subscription {
public:
    template <class Source, class... Args>
    void Begin(const IBehaviour& module, Source& source, Event<Args...> Source::*event,
               typename Event<Args...>::Handler handler) {
        const HandlerId id = (source.*event).Add(module, std::move(handler));
        remove = [handle = Handle<Source>(source), event, id] {
            if (handle) ((*handle).*event).Remove(id);
        };
    }

    // Harmless when it never began or the component is gone.
    void End() {
        if (remove) std::exchange(remove, nullptr)();
    }

private:
    std::function<void()> remove;
};

}  // namespace quor::behaviour
