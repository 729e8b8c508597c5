#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace quor {

// Names one handler of an event; 0 names none.
using HandlerId = std::uint64_t;

// An ordered list of handlers, for the main thread. It may be changed or destroyed while it is
// raised: a handler added meanwhile waits for the next time, a removed one is not called any more.
// A handler's error reaches whoever raised the event.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // Handlers listen to one event, so a copy starts without any.
    Event(const Event&) {}
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    HandlerId Add(Handler handler) { return Insert({std::move(handler), {}, false}); }

    // Calls `handler` only while `owner` lives, so the handler may safely capture it. The owner is
    // a scene object or anything else that has weak_from_this().
    template <class Owner>
    HandlerId Add(Owner& owner, Handler handler) {
        return Insert({std::move(handler), owner.weak_from_this(), true});
    }

    void Remove(HandlerId id) {
        RemoveIf([id](const Slot& slot) { return slot.id == id; });
    }
    void Clear() {
        RemoveIf([](const Slot&) { return true; });
    }
    bool Empty() const { return !slots || slots->empty(); }

    void operator()(Args... args) const {
        const std::shared_ptr<const Slots> raised = slots;
        if (!raised) return;
        for (const auto& slot : *raised) {
            if (slot->removed) continue;
            const std::shared_ptr<const void> owner = slot->owned ? slot->owner.lock() : nullptr;
            if (owner || !slot->owned) slot->handler(args...);
        }
    }

private:
    struct Slot {
        Handler handler;
        std::weak_ptr<const void> owner;
        bool owned = false;
        bool removed = false;
        HandlerId id = 0;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    // The list that is being raised is never changed; changes go to a copy.
    Slots& Changeable() {
        if (!slots) slots = std::make_shared<Slots>();
        if (slots.use_count() > 1) slots = std::make_shared<Slots>(*slots);
        return *slots;
    }

    HandlerId Insert(Slot slot) {
        if (slots && slots->size() == slots->capacity()) {
            RemoveIf([](const Slot& old) { return old.owned && old.owner.expired(); });
        }
        slot.id = ++lastId;
        Changeable().push_back(std::make_shared<Slot>(std::move(slot)));
        return lastId;
    }

    template <class Test>
    void RemoveIf(Test test) {
        if (!slots) return;
        std::erase_if(Changeable(), [&](const auto& slot) { return slot->removed = test(*slot); });
    }

    std::shared_ptr<Slots> slots;
    HandlerId lastId = 0;
};

}  // namespace quor
