/*
 * Runs jobs in order of arrival on threads that are added one per job up to the limit, each
 * looping in Work until asked to stop.
 */
#include "platform/ar/job_queue.h"

namespace quor {

void JobQueue::Enqueue(std::function<void()> job) {
    const std::scoped_lock lock(mutex);
    jobs.push_back(std::move(job));
    if (threads.size() < maxThreads) threads.emplace_back([this](std::stop_token stop) { Work(stop); });
    changed.notify_one();
}

void JobQueue::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stop, [this] { return !jobs.empty(); }) && !stop.stop_requested()) {
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        job();
        // Destroys what the job captured before the lock is taken again.
        job = nullptr;
        lock.lock();
    }
}

}  // namespace quor
