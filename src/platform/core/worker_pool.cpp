/*
 * Runs queued jobs on a few threads that share one mutex and one condition variable; the
 * destructor joins them once the queue is empty.
 */
#include "platform/core/worker_pool.h"

#include <algorithm>
#include <utility>

#include "platform/core/log.h"

namespace quor {

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex);
        closing = true;
    }
    changed.notify_all();
    for (std::thread& thread : threads) thread.join();
}

void WorkerPool::Enqueue(std::function<void()> job) {
    // 12 hardware threads give 4; an unknown number, reported as 0, gives 2.
    static const std::size_t mostThreads = std::clamp(std::thread::hardware_concurrency() / 2, 2u, 4u);
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
    // A notified thread counts as idle until it wakes, so the whole queue is compared: two jobs
    // and one idle thread start another.
    if (jobs.size() > idle && threads.size() < mostThreads) threads.emplace_back([this] { Work(); });
    changed.notify_one();
}

void WorkerPool::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        ++idle;
        changed.wait(lock, [this] { return closing || !jobs.empty(); });
        --idle;
        // An empty queue here means closing; jobs still queued run first.
        if (jobs.empty()) return;
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        LogErrorsOf(std::exchange(job, nullptr));
        lock.lock();
    }
}

}  // namespace quor
