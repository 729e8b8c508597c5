#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>

// The machinery behind Task<T>. Only awaiters have business here.
namespace quor::detail {

class TaskNode;

// The part of a Task<T> that its coroutine writes to.
struct TaskLink {
    TaskNode* node = nullptr;  // the coroutine, until it ends
    std::exception_ptr error;
    bool cancelled = false;
};

// One unfinished coroutine. Its frame is freed the moment it ends; the outcome lives in the Task.
class TaskNode {
public:
    TaskNode() = default;
    TaskNode(const TaskNode&) = delete;
    TaskNode& operator=(const TaskNode&) = delete;
    ~TaskNode() {
        if (owner) owner->node = nullptr;
        if (linked) Unlink();
    }

    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    std::suspend_never initial_suspend() const noexcept { return {}; }
    std::suspend_never final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept;

    // For awaiters: the coroutine is about to wait.
    void Suspend(std::coroutine_handle<> coroutine) noexcept;
    // For awaiters: the coroutine is about to wait for `inner` to end.
    void SuspendFor(std::coroutine_handle<> coroutine, TaskNode& inner) noexcept;
    // Goes on with the coroutine and then, in a loop, with each one that waited for its end.
    void Resume() noexcept;

    // Destroys this coroutine and those it waits for, innermost first. One that is running cannot
    // be destroyed; the chain then goes when it would next be resumed.
    void Cancel() noexcept;
    static void CancelAll() noexcept;
    static std::size_t WaitingCount() noexcept;

    TaskLink* owner = nullptr;

protected:
    // Keeps `object` in memory from the first wait on.
    template <class Object>
    void RetainWhileWaiting(const Object& object) {
        subject = &object;
        retain = [](const void* kept) -> std::shared_ptr<const void> {
            return static_cast<const Object*>(kept)->weak_from_this().lock();
        };
    }

private:
    void Unlink() noexcept;
    void DestroyChain() noexcept;

    std::coroutine_handle<> handle;
    TaskNode* outer = nullptr;      // waits for this one
    TaskNode* inner = nullptr;      // this one waits for it
    TaskNode** follower = nullptr;  // where the resuming loop looks for the next coroutine
    TaskNode* previous = nullptr;   // the list of all that have waited
    TaskNode* next = nullptr;
    const void* subject = nullptr;
    std::shared_ptr<const void> (*retain)(const void*) = nullptr;
    std::shared_ptr<const void> retained;
    bool linked = false;
    bool waiting = false;
    bool stopping = false;
};

}  // namespace quor::detail
