#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/core/task_node.h"

namespace quor {

template <class T = void>
class Task;

namespace detail {

struct Nothing {};

template <class T>
struct TaskState : TaskLink {
    std::optional<std::conditional_t<std::is_void_v<T>, Nothing, T>> value;
};

template <class T>
struct TaskReturn : TaskNode {
    template <std::convertible_to<T> U = T>
    void return_value(U&& result) {
        if (owner) static_cast<TaskState<T>*>(owner)->value.emplace(std::forward<U>(result));
    }
};

template <>
struct TaskReturn<void> : TaskNode {
    void return_void() const noexcept {}
};

void ReportDropped(const std::exception_ptr& error) noexcept;
[[noreturn]] void ThrowUnfinished();

}  // namespace detail

// An eager coroutine of the main thread: it runs until its first real wait, and awaiting a
// finished one does not suspend. It is awaited at most once.
//
// Dropping a Task lets the coroutine go on; its error is then logged. Unloading the scene
// cancels every task: its locals are destroyed and it never resumes.
//
// What a coroutine uses after a wait must still be there:
//  - take parameters by value, and never make a lambda with captures a coroutine;
//  - a member coroutine of a class with weak_from_this(), as every scene object is, keeps its
//    object in memory. A scene object may be destroyed meanwhile: its fields are then still
//    there, while gameObject() and transform() throw.
template <class T>
class [[nodiscard]] Task : private detail::TaskState<T> {
public:
    struct promise_type : detail::TaskReturn<T> {
        promise_type() = default;
        template <class Self, class... Rest>
            requires requires(const Self& self) { self.weak_from_this().lock(); }
        explicit promise_type(const Self& self, const Rest&...) {
            this->RetainWhileWaiting(self);
        }

        Task get_return_object() noexcept { return Task(*this); }
    };

    // A finished task, without the cost of a coroutine.
    Task()
        requires std::is_void_v<T>
    = default;
    template <class U = T>
    static Task FromResult(U&& result) {
        return Task(std::in_place, std::forward<U>(result));
    }

    Task(Task&& other) noexcept { Take(other); }
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            Take(other);
        }
        return *this;
    }
    ~Task() { Release(); }

    bool IsDone() const noexcept { return !this->node; }
    bool IsCancelled() const noexcept { return this->cancelled; }

    // Starts without waiting: `Download().Detach();`
    void Detach() noexcept { Release(); }

    // Stops the coroutine and those it waits for. Not for a task that is being awaited.
    void Cancel() noexcept {
        if (this->node) this->node->Cancel();
    }

    // The result of a finished task, or its error thrown.
    T Get() {
        if (this->error) std::rethrow_exception(std::exchange(this->error, nullptr));
        if (this->node || this->cancelled) detail::ThrowUnfinished();
        if constexpr (!std::is_void_v<T>) {
            if (!this->value) detail::ThrowUnfinished();
            return std::move(*this->value);
        }
    }

    bool await_ready() const noexcept { return IsDone(); }
    template <std::derived_from<detail::TaskNode> Promise>
    void await_suspend(std::coroutine_handle<Promise> outer) noexcept {
        outer.promise().SuspendFor(outer, *this->node);
    }
    T await_resume() { return Get(); }

private:
    explicit Task(detail::TaskNode& coroutine) noexcept {
        this->node = &coroutine;
        coroutine.owner = this;
    }
    template <class U>
    Task(std::in_place_t, U&& result) {
        this->value.emplace(std::forward<U>(result));
    }

    void Take(Task& other) noexcept {
        this->node = std::exchange(other.node, nullptr);
        this->error = std::exchange(other.error, nullptr);
        this->cancelled = other.cancelled;
        this->value.reset();
        if (other.value) this->value.emplace(std::move(*other.value));
        if (this->node) this->node->owner = this;
    }

    void Release() noexcept {
        if (this->node) std::exchange(this->node, nullptr)->owner = nullptr;
        if (this->error) detail::ReportDropped(std::exchange(this->error, nullptr));
    }
};

}  // namespace quor
