#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace quor {

// Threads for work that would hold up a frame, started as they are needed. Use RunOnWorker.
// Every queued job runs, at the latest while the pool is destroyed, so no save is lost.
class WorkerPool {
public:
    WorkerPool() = default;
    ~WorkerPool();

    void Enqueue(std::function<void()> job);

private:
    void Work();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    std::vector<std::thread> threads;
    std::size_t idle = 0;
    bool closing = false;
};

}  // namespace quor
