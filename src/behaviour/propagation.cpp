#include "behaviour/propagation.h"

#include <deque>
#include <exception>
#include <utility>

#include "behaviour/graph_log.h"
#include "behaviour/run_limits.h"
#include "platform/core/errors.h"
#include "platform/core/wait_list.h"

// A chain is walked by one loop, module after module. Only where it branches, or somebody waits for its
// end, is a record kept, and that is dropped as soon as it can tell nothing more. So neither a long chain
// nor a loop through a wait piles anything up.
namespace quor::behaviour {
namespace {

// One firing of an output trigger, until all its branches have ended.
struct Firing {
    Firing(const OutTrigger& trigger, std::shared_ptr<Firing> outer)
        : outer(std::move(outer)), open(trigger.InTriggers().size()), performing(open) {}
    // Link by link, since the line of outer firings may be very long.
    ~Firing() {
        while (outer && outer.use_count() == 1) outer = std::move(outer->outer);
    }

    bool IsSettled() const { return performing == 0 && !error && !awaited; }

    std::shared_ptr<Firing> outer;  // counts this one as an open branch
    std::size_t open;               // branches that have not ended
    std::size_t performing;         // those whose first module may still fail
    std::exception_ptr error;
    std::size_t failedBranch = 0;
    bool awaited = false;
    WaitList ended;
};

constexpr std::size_t kNoBranch = -1;

// A woken chain may end and wake the next: they take turns instead of nesting.
void Wake(std::shared_ptr<Firing> firing) {
    static std::deque<std::shared_ptr<Firing>> due;
    due.push_back(std::move(firing));
    if (due.size() > 1) return;
    for (; !due.empty(); due.pop_front()) due.front()->ended.ResumeAll();
}

void EndBranch(std::shared_ptr<Firing> firing) {
    while (firing && --firing->open == 0) {
        if (!firing->ended.Empty()) return Wake(std::move(firing));
        if (firing->error && !firing->awaited) ReportRuntimeException(Describe(firing->error));
        firing = std::move(firing->outer);
    }
}

// Makes a branch count directly for the nearest firing that still cares when it ends.
void LeaveSettled(std::shared_ptr<Firing>& firing) {
    while (firing && firing->IsSettled()) {
        if (--firing->open > 0 && firing->outer) ++firing->outer->open;
        firing = std::shared_ptr(firing->outer);
    }
}

void NoteFailure(Firing* firing, std::size_t branch) {
    if (branch == kNoBranch) return ReportRuntimeException(Describe(std::current_exception()));
    if (firing->error && firing->failedBranch < branch) return;
    firing->error = std::current_exception();
    firing->failedBranch = branch;
}

Task<OutTrigger*> Perform(const InTrigger& target) {
    const RunLimits::Nested nested;
    return target.Perform();
}

// `branch` is the place of `target` within `firing`; none for a module that is fired alone.
Task<> Walk(InTrigger* target, std::shared_ptr<Firing> firing, std::size_t branch, GraphOwner graph) {
    RunLimits::Begin();
    for (;;) {
        const OutTrigger* next = nullptr;
        bool waited = false;
        try {
            if (RunLimits::Admit(target->tally)) {
                Task<OutTrigger*> performance = Perform(*target);
                waited = !performance.IsDone();
                if (waited) RunLimits::CountWait(target->tally);
                next = co_await performance;
            }
        } catch (...) {
            NoteFailure(firing.get(), branch);
        }
        if (waited) RunLimits::Begin();
        if (std::exchange(branch, kNoBranch) != kNoBranch) --firing->performing;
        if (!next || next->InTriggers().empty()) break;

        LeaveSettled(firing);
        if (next->InTriggers().size() > 1) {
            firing = std::make_shared<Firing>(*next, std::move(firing));
            const RunLimits::Nested nested;
            for (branch = 0; branch + 1 < next->InTriggers().size(); ++branch)
                Walk(next->InTriggers()[branch], firing, branch, graph).Detach();
        }
        target = next->InTriggers().back();
    }
    EndBranch(std::move(firing));
}

void StartBranches(const OutTrigger& trigger, const std::shared_ptr<Firing>& firing,
                   const GraphOwner& graph) {
    for (std::size_t branch = 0; branch < trigger.InTriggers().size(); ++branch)
        Walk(trigger.InTriggers()[branch], firing, branch, graph).Detach();
}

}  // namespace

Task<> Invoke(const OutTrigger& trigger, GraphOwner graph) {
    const auto firing = std::make_shared<Firing>(trigger, nullptr);
    firing->awaited = true;
    StartBranches(trigger, firing, graph);
    if (firing->open > 0) co_await firing->ended.Wait();
    if (firing->error) std::rethrow_exception(firing->error);
}

void InvokeAndForget(const OutTrigger& trigger, GraphOwner graph) {
    if (trigger.InTriggers().size() == 1)
        return Walk(trigger.InTriggers().front(), nullptr, kNoBranch, std::move(graph)).Detach();
    StartBranches(trigger, std::make_shared<Firing>(trigger, nullptr), graph);
}

}  // namespace quor::behaviour
