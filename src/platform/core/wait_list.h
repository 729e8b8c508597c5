#pragma once

#include <concepts>
#include <coroutine>

#include "platform/core/task_node.h"

namespace quor {

// Tasks that wait for something to happen, in the order in which they came: `co_await list.Wait()`.
// Main thread only. Tasks still waiting when the list is destroyed stay until they are cancelled.
class WaitList {
    struct Link {
        Link() = default;
        Link(const Link&) = delete;
        Link& operator=(const Link&) = delete;
        ~Link() { Leave(); }

        void Leave() noexcept;
        void JoinBefore(Link& other) noexcept;

        Link* previous = this;
        Link* next = this;
    };

public:
    class [[nodiscard]] Awaiter : Link {
    public:
        explicit Awaiter(WaitList& list) : list(list) {}

        bool await_ready() const noexcept { return false; }
        template <std::derived_from<detail::TaskNode> Promise>
        void await_suspend(std::coroutine_handle<Promise> coroutine) noexcept {
            task = &coroutine.promise();
            task->Suspend(coroutine);
            JoinBefore(list.head);
        }
        void await_resume() const noexcept {}

    private:
        friend WaitList;
        WaitList& list;
        detail::TaskNode* task = nullptr;
    };

    Awaiter Wait() { return Awaiter(*this); }
    bool Empty() const { return head.next == &head; }

    // Resumes those that wait now; whoever comes meanwhile waits for the next time.
    void ResumeAll();
    // Hands everyone over to the end of `other`.
    void MoveTo(WaitList& other);

private:
    Link head;
};

}  // namespace quor
