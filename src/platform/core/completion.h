#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/core/task.h"
#include "platform/core/wait_list.h"

namespace quor {

class Mailbox;

namespace detail {

// What a completion holds whatever its type.
class CompletionState : public std::enable_shared_from_this<CompletionState> {
public:
    CompletionState();
    // The first caller, on any thread, gets to set the outcome and must then call Announce.
    bool Claim() { return !claimed.exchange(true); }
    void Announce();
    Task<> Wait();

    std::exception_ptr error;
    std::atomic<bool> abandoned = false;

private:
    std::weak_ptr<Mailbox> mailbox;
    std::atomic<bool> claimed = false;
    bool announced = false;
    WaitList waiter;
};

void EnqueueOnWorker(std::function<void()> job);

}  // namespace detail

// The result of work on another thread, such as a transfer. It is made and awaited (once) on the
// main thread; a copy goes to the other thread, which ends it. The task resumes with the next frame.
template <class T = void>
class Completion {
public:
    Task<T> Wait() const { return WaitFor(state); }

    // Any thread. Only the first outcome counts.
    template <class... Value>
    void Complete(Value&&... value) const {
        if (!state->Claim()) return;
        state->value.emplace(std::forward<Value>(value)...);
        state->Announce();
    }
    void Fail(std::exception_ptr error) const {
        if (!state->Claim()) return;
        state->error = std::move(error);
        state->Announce();
    }

    // Any thread: the waiting task was cancelled, so the work may stop.
    bool IsAbandoned() const { return state->abandoned; }

private:
    struct State : detail::CompletionState {
        std::optional<std::conditional_t<std::is_void_v<T>, detail::Nothing, T>> value;
    };

    static Task<T> WaitFor(std::shared_ptr<State> awaited) {
        co_await awaited->Wait();
        if constexpr (!std::is_void_v<T>) co_return *std::exchange(awaited->value, std::nullopt);
    }

    std::shared_ptr<State> state = std::make_shared<State>();
};

// Runs `job` on a worker thread and yields its result or error on the main thread. The job runs
// to its end even when the task is cancelled, so it must own all that it touches.
template <class Job>
Task<std::invoke_result_t<Job&>> RunOnWorker(Job job) {
    using Result = std::invoke_result_t<Job&>;
    const Completion<Result> completion;
    detail::EnqueueOnWorker([completion, job = std::make_shared<Job>(std::move(job))] {
        std::exception_ptr error;
        try {
            if constexpr (std::is_void_v<Result>) {
                (*job)();
                completion.Complete();
            } else {
                completion.Complete((*job)());
            }
            return;
        } catch (...) {
            error = std::current_exception();
        }
        // Only once the handler has let go of the exception: else the worker might destroy it while the
        // main thread still reads it, ordered by nothing but the runtime's own reference count.
        completion.Fail(std::move(error));
    });
    return completion.Wait();
}

}  // namespace quor
