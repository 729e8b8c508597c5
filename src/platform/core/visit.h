#pragma once

#include <cstdint>
#include <memory>

namespace quor {

class Visits;

// One stay on something that the user can leave: a screen while it is shown, a panel while it is open,
// a question until it is answered. Work that the stay started keeps its Visit and asks it before it
// shows, asks, stores or switches anything, since the user may have gone on meanwhile. A Visit may
// outlive what it names; it then no longer lasts. Main thread only.
class Visit {
public:
    // Of nothing: it never lasts.
    Visit() = default;

    bool Lasts() const {
        const std::shared_ptr<const State> now = state.lock();
        return now && now->open && now->count == number;
    }

private:
    friend Visits;
    struct State {
        std::uint64_t count = 0;
        bool open = false;
    };

    Visit(const std::shared_ptr<const State>& state, std::uint64_t number) : state(state), number(number) {}

    std::weak_ptr<const State> state;
    std::uint64_t number = 0;
};

// The stays on one thing, one after another. A copy has stays of its own, none of them under way.
class Visits {
public:
    Visits() = default;
    Visits(const Visits&) : Visits() {}
    Visits& operator=(const Visits&) = delete;

    // Ends the stay under way, if any, and begins the next.
    Visit Begin() {
        ++state->count;
        state->open = true;
        return Current();
    }
    void End() {
        ++state->count;
        state->open = false;
    }
    // The stay under way; when none is, a Visit that does not last.
    Visit Current() const { return {state, state->count}; }
    bool IsOpen() const { return state->open; }

private:
    std::shared_ptr<Visit::State> state = std::make_shared<Visit::State>();
};

}  // namespace quor
