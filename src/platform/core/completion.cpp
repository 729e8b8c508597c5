/*
 * Brings the end of work on another thread back to the main thread: Announce posts to the mailbox
 * of the frame loop that the state was made under, and the posted step resumes Wait.
 */
#include "platform/core/completion.h"

#include "platform/core/frame_loop.h"
#include "platform/core/mailbox.h"
#include "platform/core/scope_exit.h"
#include "platform/core/worker_pool.h"

namespace quor::detail {

CompletionState::CompletionState() : mailbox(FrameLoop::Current().Mail()) {}

void CompletionState::Announce() {
    const auto box = mailbox.lock();
    if (!box) return;
    box->Post([self = shared_from_this()] {
        self->announced = true;
        self->waiter.ResumeAll();
    });
}

Task<> CompletionState::Wait() {
    if (!announced) {
        const auto box = FrameLoop::Current().Mail();
        ++box->expected;
        // Runs on cancellation too, when nothing has been announced yet and the work learns that
        // it may stop.
        const ScopeExit onEnd([&] {
            --box->expected;
            abandoned = !announced;
        });
        co_await waiter.Wait();
    }
    if (error) std::rethrow_exception(std::exchange(error, nullptr));
}

void EnqueueOnWorker(std::function<void()> job) {
    FrameLoop::Current().Workers().Enqueue(std::move(job));
}

}  // namespace quor::detail
