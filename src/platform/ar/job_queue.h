#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace quor {

// Threads for one kind of vision work, started as they are needed. Unlike the engine's workers they
// keep no save or download waiting, and jobs that have not begun are dropped with the queue.
class JobQueue {
public:
    explicit JobQueue(std::size_t maxThreads) : maxThreads(maxThreads) {}

    template <class Job>
    auto Submit(Job job) {
        const auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
        auto result = task->get_future();
        Enqueue([task] { (*task)(); });
        return result;
    }

private:
    void Enqueue(std::function<void()> job);
    void Work(const std::stop_token& stop);

    const std::size_t maxThreads;
    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<std::function<void()>> jobs;
    std::vector<std::jthread> threads;
};

// Whether a future has its result; with `wait`, blocks until it has.
template <class Future>
bool IsReady(const Future& future, bool wait) {
    if (!future.valid()) return false;
    if (wait) future.wait();
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace quor
