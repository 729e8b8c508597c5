#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/core/task.h"
#include "platform/core/wait_list.h"

namespace quor {

class Mailbox;
class WorkerPool;

// Game time, in seconds. It moves only when a frame begins, by as much as the frame is told.
struct FrameTime {
    double time = 0;  // at the beginning of this frame
    float deltaTime = 0;
    std::uint64_t frameCount = 0;
};

// Resumes waiting tasks at their place in the frame. There is one at a time, owned by the Engine,
// and the thread that made it is the main thread. Destroying it cancels every task.
class FrameLoop {
public:
    FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;
    ~FrameLoop();

    // Throws Error when there is none.
    static FrameLoop& Current();

    const FrameTime& Time() const { return time; }

    // The three steps of a frame, in this order.
    void BeginFrame(double deltaSeconds);
    // Resumes the tasks whose job or transfer has ended, whose next frame this is, whose time is up.
    void ResumeWaiting();
    void EndFrame();

    // Not from within a task.
    void CancelAllTasks();
    std::size_t WaitingTasks() const { return detail::TaskNode::WaitingCount(); }

    // Worker jobs and transfers that some task still waits for.
    int PendingWork() const;
    // Blocks until another thread has posted something, at most for that many real seconds.
    void WaitForMail(double seconds) const;

    const std::shared_ptr<Mailbox>& Mail() const { return mailbox; }
    WorkerPool& Workers() { return *workers; }

private:
    friend WaitList::Awaiter NextFrame();
    friend WaitList::Awaiter EndOfFrame();
    friend Task<> Seconds(double seconds);

    FrameTime time;
    WaitList nextFrame;
    WaitList thisFrame;
    WaitList endOfFrame;
    WaitList timeIsUp;
    std::multimap<double, WaitList> timers;
    std::shared_ptr<Mailbox> mailbox;
    std::unique_ptr<WorkerPool> workers;
};

// `co_await NextFrame()` goes on after the next frame's Update calls.
WaitList::Awaiter NextFrame();
// Goes on once this frame is drawn, before destroyed objects go.
WaitList::Awaiter EndOfFrame();
// Goes on in the first later frame by which that much game time has passed.
Task<> Seconds(double seconds);

// Calls `call` after that much game time, unless the task is cancelled first.
Task<> CallAfter(double seconds, std::function<void()> call);

}  // namespace quor
