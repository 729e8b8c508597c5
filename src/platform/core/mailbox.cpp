/*
 * Queues calls under a lock but runs them outside it, so a delivered call may post again; that one
 * waits for the next Deliver.
 */
#include "platform/core/mailbox.h"

#include <chrono>
#include <utility>

#include "platform/core/log.h"

namespace quor {

void Mailbox::Post(std::function<void()> call) {
    const std::lock_guard lock(mutex);
    if (closed) return;
    calls.push_back(std::move(call));
    posted.notify_one();
}

std::vector<std::function<void()>> Mailbox::TakeAll() {
    const std::lock_guard lock(mutex);
    return std::exchange(calls, {});
}

void Mailbox::Deliver() {
    for (const auto& call : TakeAll()) LogErrorsOf(call);
}

void Mailbox::WaitForMail(double seconds) {
    std::unique_lock lock(mutex);
    // Returns at once if a call is already queued.
    posted.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return !calls.empty(); });
}

void Mailbox::Close() {
    {
        const std::lock_guard lock(mutex);
        closed = true;
    }
    // Destroys undelivered calls after the lock is released, as their captures may post in turn.
    TakeAll();
}

}  // namespace quor
