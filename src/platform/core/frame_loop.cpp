/*
 * Resumes suspended tasks at fixed points of a frame by moving them between wait lists. BeginFrame
 * advances game time and collects the tasks that are due; ResumeWaiting delivers mail first, then
 * resumes next-frame tasks, then those with expired timers; EndFrame serves the tasks waiting for
 * the frame's end. The free functions find the one living loop through `current`.
 */
#include "platform/core/frame_loop.h"

#include <tuple>
#include <utility>

#include "platform/core/errors.h"
#include "platform/core/mailbox.h"
#include "platform/core/worker_pool.h"

namespace quor {
namespace {

FrameLoop* current = nullptr;

// Sixty steps of 1/60 s must make a second, whichever way their sum is rounded.
constexpr double kTimeSlack = 1e-6;

}  // namespace

FrameLoop::FrameLoop() : mailbox(std::make_shared<Mailbox>()), workers(std::make_unique<WorkerPool>()) {
    if (current) throw Error("There is a frame loop already");
    current = this;
}

FrameLoop::~FrameLoop() {
    // Cancelling destroys the tasks' locals, whose destructors may still use the pool, the mailbox
    // or Current(), so it comes first.
    CancelAllTasks();
    workers.reset();
    mailbox->Close();
    current = nullptr;
}

FrameLoop& FrameLoop::Current() {
    if (!current) throw Error("There is no frame loop");
    return *current;
}

void FrameLoop::BeginFrame(double deltaSeconds) {
    time.time += deltaSeconds;
    time.deltaTime = static_cast<float>(deltaSeconds);
    ++time.frameCount;
    // Collected here rather than in ResumeWaiting, so that a task that starts to wait after this
    // point gets the following frame.
    nextFrame.MoveTo(thisFrame);
    // The map is sorted by due time, so the first timer not yet due ends the loop.
    while (!timers.empty() && timers.begin()->first <= time.time + kTimeSlack) {
        timers.begin()->second.MoveTo(timeIsUp);
        timers.erase(timers.begin());
    }
}

void FrameLoop::ResumeWaiting() {
    mailbox->Deliver();
    thisFrame.ResumeAll();
    timeIsUp.ResumeAll();
}

void FrameLoop::EndFrame() {
    endOfFrame.ResumeAll();
}

void FrameLoop::CancelAllTasks() {
    detail::TaskNode::CancelAll();
    timers.clear();
}

int FrameLoop::PendingWork() const {
    return mailbox->expected;
}

void FrameLoop::WaitForMail(double seconds) const {
    mailbox->WaitForMail(seconds);
}

WaitList::Awaiter NextFrame() {
    return FrameLoop::Current().nextFrame.Wait();
}

WaitList::Awaiter EndOfFrame() {
    return FrameLoop::Current().endOfFrame.Wait();
}

// Timers are looked at only in BeginFrame, so even a wait of zero or less lasts until the next
// frame begins.
Task<> Seconds(double seconds) {
    FrameLoop& loop = FrameLoop::Current();
    const double due = loop.time.time + (seconds > 0 ? seconds : 0);  // NaN would break the map's order
    // Builds the list inside the map, where later insertions do not move it.
    const auto timer = loop.timers.emplace(std::piecewise_construct, std::tuple(due), std::tuple());
    co_await timer->second.Wait();
}

Task<> CallAfter(double seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

}  // namespace quor
