#include "platform/core/task_node.h"

#include <array>
#include <new>
#include <utility>

#include "platform/core/log.h"

namespace quor::detail {
namespace {

// Freed frames are kept by size and handed out again. Tasks live on the main thread only.
class FramePool {
public:
    static void* Take(std::size_t size) {
        const std::size_t bucket = BucketOf(size);
        if (bucket >= kBuckets) return ::operator new(size);
        if (!spare[bucket]) return ::operator new(bucket* kStep);
        --count[bucket];
        return std::exchange(spare[bucket], spare[bucket]->next);
    }

    static void Give(void* frame, std::size_t size) noexcept {
        const std::size_t bucket = BucketOf(size);
        if (bucket >= kBuckets || count[bucket] >= kMostSpare) return ::operator delete(frame);
        ++count[bucket];
        spare[bucket] = new (frame) Spare{spare[bucket]};
    }

private:
    struct Spare {
        Spare* next;
    };
    static constexpr std::size_t kStep = 64;
    static constexpr std::size_t kBuckets = 64;
    // A reused frame would hide a use after free from the sanitizer.
    static constexpr std::size_t kMostSpare = __has_feature(address_sanitizer) ? 0 : 1024;

    static std::size_t BucketOf(std::size_t size) { return (size + kStep - 1) / kStep; }

    static inline std::array<Spare*, kBuckets> spare{};
    static inline std::array<std::size_t, kBuckets> count{};
};

TaskNode* newest = nullptr;
std::size_t linkedCount = 0;

}  // namespace

void* TaskNode::operator new(std::size_t size) {
    return FramePool::Take(size);
}

void TaskNode::operator delete(void* frame, std::size_t size) noexcept {
    FramePool::Give(frame, size);
}

void TaskNode::unhandled_exception() noexcept {
    if (owner) {
        owner->error = std::current_exception();
    } else {
        LogException();
    }
}

void TaskNode::Suspend(std::coroutine_handle<> coroutine) noexcept {
    waiting = true;
    follower = nullptr;
    if (linked) return;
    linked = true;
    handle = coroutine;
    if (retain) retained = retain(subject);
    next = std::exchange(newest, this);
    if (next) next->previous = this;
    ++linkedCount;
}

void TaskNode::SuspendFor(std::coroutine_handle<> coroutine, TaskNode& awaited) noexcept {
    Suspend(coroutine);
    inner = &awaited;
    awaited.outer = this;
    awaited.stopping = awaited.stopping || stopping;
}

void TaskNode::Unlink() noexcept {
    (previous ? previous->next : newest) = next;
    if (next) next->previous = previous;
    --linkedCount;
    if (outer) outer->inner = nullptr;
    if (outer && follower) {
        // From here to its turn in the loop, the outer coroutine counts as running.
        outer->waiting = false;
        *follower = outer;
    }
}

void TaskNode::Resume() noexcept {
    for (TaskNode* node = this; node;) {
        if (node->stopping) return node->DestroyChain();
        TaskNode* after = nullptr;
        node->waiting = false;
        node->follower = &after;
        node->handle.resume();
        node = after;
    }
}

void TaskNode::Cancel() noexcept {
    TaskNode* innermost = this;
    for (TaskNode* node = this; node; node = node->inner) {
        node->stopping = true;
        innermost = node;
    }
    if (innermost->waiting) innermost->DestroyChain();
}

void TaskNode::DestroyChain() noexcept {
    // The destructors that run now must not start a second destruction of the same chain.
    for (TaskNode* node = this; node; node = node->outer) node->waiting = false;
    for (TaskNode* node = this; node;) {
        TaskNode* const after = node->outer;
        if (node->owner) node->owner->cancelled = true;
        node->follower = nullptr;
        node->handle.destroy();
        node = after;
    }
}

void TaskNode::CancelAll() noexcept {
    // Marked first, so that a destructor which wakes another task cannot make it run.
    for (TaskNode* node = newest; node; node = node->next) node->stopping = true;
    while (TaskNode* node = newest) {
        while (node->inner) node = node->inner;
        node->DestroyChain();
    }
}

std::size_t TaskNode::WaitingCount() noexcept {
    return linkedCount;
}

}  // namespace quor::detail
