#pragma once

#include <cstddef>
#include <cstdint>

namespace quor::behaviour {

// Keeps a graph from freezing the app or overflowing the stack. A run is all that one event sets off
// up to the first waits. Main thread only.
class RunLimits {
public:
    // Enough for a quarter of a million actions.
    static constexpr std::int64_t kBudget = 4'000'000;
    static constexpr int kActionCost = 16;
    static constexpr int kReportCost = 200;
    static constexpr int kItemsPerStep = 64;
    // Half of what a main thread has.
    static constexpr std::size_t kStackBytes = 4 << 20;
    static constexpr int kMostWaitsPerFrame = 50'000;

    // What each input trigger keeps for this.
    struct Tally {
        std::uint64_t lastRun = 0;
        std::uint64_t frame = 0;
        int waits = 0;  // in that frame
    };

    // Around every call into a module.
    struct Nested {
        Nested() { ++depth; }
        Nested(const Nested&) = delete;
        Nested& operator=(const Nested&) = delete;
        ~Nested() { --depth; }
    };

    // Begins a new run, unless one is under way further up the stack.
    static void Begin() {
        if (depth > 0) return;
        ++run;
        spent = 0;
        overrun = false;
        stackTop = StackPosition();
    }

    // Whether an input trigger may perform. Once a run has gone too far, which is logged, nothing in it
    // performs twice: its loops end and its other branches go on.
    static bool Admit(Tally& tally) {
        spent += kActionCost;
        if (tally.waits > kMostWaitsPerFrame) return false;
        if ((overrun || spent > kBudget || StackIsLow()) && !AdmitBeyondLimit(tally)) return false;
        tally.lastRun = run;
        return true;
    }

    // An input trigger's module has begun to wait. A loop that branches through a wait doubles with every
    // round, so a trigger that starts too many waits in one frame is logged and never admitted again.
    static void CountWait(Tally& tally);

    // Throws Error when the run has no room for another computed value.
    static void CountPull() {
        Begin();
        if (++spent > 2 * kBudget || StackIsLow()) ThrowPullLimit();
    }

    // For a module whose work grows with its data: the bytes of a text, or the elements moved in a list.
    static void CountBulk(std::size_t items) { spent += static_cast<std::int64_t>(items / kItemsPerStep); }
    // Writing to the log file is slow.
    static void CountReport() { spent += kReportCost; }

private:
    static std::uintptr_t StackPosition() {
        return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    }
    static bool StackIsLow() { return StackPosition() + kStackBytes < stackTop; }
    static bool AdmitBeyondLimit(const Tally& tally);
    [[noreturn]] static void ThrowPullLimit();

    static inline int depth = 0;
    static inline std::uint64_t run = 0;
    static inline std::int64_t spent = 0;
    static inline bool overrun = false;
    static inline std::uintptr_t stackTop = 0;
};

}  // namespace quor::behaviour
