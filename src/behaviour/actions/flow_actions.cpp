/*
 * Registers the modules that steer the order in which a graph runs: one calls two branches in
 * turn, one picks a branch by a condition, and one holds the chain back for a number of frames or
 * seconds.
 */
#include <array>

#include "behaviour/actions/actions.h"
#include "behaviour/module_registry.h"
#include "behaviour/workflow_behaviour.h"
#include "platform/core/frame_loop.h"

namespace quor::behaviour {
namespace {

class Sequence final : public BranchingAction {
public:
    Sequence() : BranchingAction({"first", "second"}) {}

private:
    Task<OutTrigger*> PerformAction(const InTrigger&) override {
        // Awaited, so the second branch is left for the caller to follow only once the call of the
        // first has completed.
        co_await CallTrigger("first");
        co_return Exit("second");
    }
};

class BoolCheck final : public BranchingAction {
public:
    BoolCheck() : BranchingAction({"false", "true"}) {}

private:
    Task<OutTrigger*> PerformAction(const InTrigger&) override {
        const bool holds = co_await condition;
        co_return Exit(holds ? "true" : "false");
    }

    In<bool> condition{this, "bool"};
};

enum class WaitUnits { FRAMES, SECONDS };
// The names stand in the order of the enumerators.
constexpr auto EnumNames(WaitUnits) {
    return std::array{"FRAMES", "SECONDS"};
}

class Wait final : public Action {
public:
    Wait() : Action("onwaited") {}

private:
    void Options(json::MemberTable& member) override { member("unit", unit); }

    Task<> Perform() override {
        const double length = co_await value;
        if (unit != WaitUnits::FRAMES) co_return co_await Seconds(length);
        // A fraction counts as a whole frame: 2.5 waits three frames, while zero or a negative
        // length waits none.
        for (double frames = 0; frames < length; ++frames) co_await EndOfFrame();
    }

    In<float> value{this, "value"};
    WaitUnits unit{};
};

}  // namespace

void RegisterFlowActions() {
    RegisterModule<Sequence>("Actions.Sequence");
    RegisterModule<BoolCheck>("Actions.BoolCheck");
    RegisterModule<Wait>("Actions.Wait");
}

}  // namespace quor::behaviour
