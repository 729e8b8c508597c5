/*
 * Runs coroutine tasks on a frame loop that the tests turn by hand, and checks what they yield,
 * trace, log and leave waiting. The small coroutines at the top are the building blocks: they wait
 * for frames, fail, add one or record how they were left, and nest by taking an inner task as a
 * parameter. A task that waits for frames or game time goes on only when a test runs the loop, so
 * a test can name the frame in which a result is due.
 */
#include "platform/core/task.h"

#include <future>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/completion.h"
#include "platform/core/errors.h"
#include "platform/core/frame_loop.h"
#include "platform/core/scope_exit.h"
#include "platform/core/when_all.h"
#include "support/log_capture.h"

namespace quor {
namespace {

using Trace = std::vector<std::string>;

class TaskTest : public testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.BeginFrame(1.0 / 60);
            loop.ResumeWaiting();
            loop.EndFrame();
        }
    }
    // Jobs may report in separate rounds, so this goes on until none is pending.
    void FinishWork() {
        while (loop.PendingWork() > 0) {
            loop.WaitForMail(1);
            Frames(1);
        }
    }

    // The order matters: members are destroyed in reverse, so the loop goes first, while tasks it
    // still holds can write to the trace and the log.
    test::LogCapture log;
    Trace trace;
    FrameLoop loop;
};

Task<int> AfterFrames(int frames, int result) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    co_return result;
}

// The message is taken by value because the coroutine reads it after a wait, when a caller's
// temporary would be gone.
Task<> FailAfter(int frames, std::string message) {
    co_await AfterFrames(frames, 0);
    throw Error(message);
}

Task<int> PlusOne(Task<int> inner) {
    co_return co_await inner + 1;
}

Task<> Traced(Trace& trace, std::string name, Task<> inner) {
    // Runs when the coroutine ends, fails or is destroyed while it waits, so "left" without
    // "resumed" means that the inner task did not complete normally.
    const ScopeExit onEnd([&] { trace.push_back(name + " left"); });
    co_await inner;
    trace.push_back(name + " resumed");
}

Task<int> MillionLongChain() {
    // One frame of waiting keeps the whole chain suspended while it is built; each link then adds
    // one to the 0 at its core.
    Task<int> chain = AfterFrames(1, 0);
    for (int i = 0; i < 1'000'000; ++i) chain = PlusOne(std::move(chain));
    return chain;
}

TEST_F(TaskTest, RunsEagerlyUntilItsFirstRealWait) {
    EXPECT_EQ(PlusOne(PlusOne(Task<int>::FromResult(1))).Get(), 3);

    Task<int> waiting = PlusOne(AfterFrames(2, 5));
    Frames(1);
    EXPECT_FALSE(waiting.IsDone());
    EXPECT_THROW(waiting.Get(), Error);
    Frames(1);
    EXPECT_EQ(waiting.Get(), 6);
}

TEST_F(TaskTest, AnErrorReachesTheAwaiterOrElseTheLog) {
    Task<> awaited = Traced(trace, "outer", FailAfter(1, "awaited"));
    // Waits for no frame, so the error is already there when Detach is called; the next task fails
    // only after it was detached.
    FailAfter(0, "dropped at once").Detach();
    FailAfter(1, "dropped later").Detach();
    Frames(1);
    EXPECT_THROW(awaited.Get(), Error);
    EXPECT_EQ(trace, Trace{"outer left"});
    EXPECT_EQ(log.Errors(), (Trace{"dropped at once", "dropped later"}));
}

TEST_F(TaskTest, SecondsCountGameTimeAndNeverEndInTheSameFrame) {
    Task<> second = Seconds(1), none = Seconds(0),
           invalid = Seconds(std::numeric_limits<double>::quiet_NaN());
    Task<> call = CallAfter(1, [&] { trace.push_back("called"); });
    Task<> cancelled = CallAfter(1, [&] { trace.push_back("cancelled"); });
    loop.ResumeWaiting();
    EXPECT_FALSE(none.IsDone());
    // 59 frames of 1/60 stop just short of one second, and the 60th reaches it.
    Frames(59);
    EXPECT_TRUE(none.IsDone() && invalid.IsDone());
    EXPECT_FALSE(second.IsDone());
    EXPECT_TRUE(trace.empty());
    cancelled.Cancel();
    Frames(1);
    EXPECT_TRUE(second.IsDone() && call.IsDone());
    EXPECT_EQ(trace, Trace{"called"});
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskAndYieldsTheFirstError) {
    std::vector<Task<>> tasks;
    tasks.push_back(FailAfter(2, "first"));
    tasks.push_back(FailAfter(1, "second"));
    tasks.push_back(Seconds(0.05));
    // The combined error is that of the first task in the list, although the second fails a frame
    // earlier. The timer ends in the third frame (3/60 = 0.05), so the failures do not end the
    // wait early.
    Task<> all = WhenAll(std::move(tasks));
    Frames(2);
    EXPECT_FALSE(all.IsDone());
    Frames(1);
    all.Detach();
    EXPECT_EQ(log.Errors(), (Trace{"second", "first"}));
}

TEST_F(TaskTest, CancellingUnwindsInnermostFirstAndResumesNothing) {
    Task<> chain = Traced(trace, "outer", Traced(trace, "inner", Seconds(0.01)));
    chain.Cancel();
    Frames(2);
    EXPECT_TRUE(chain.IsCancelled());
    EXPECT_EQ(trace, (Trace{"inner left", "outer left"}));
}

Task<> CancelFromWithin(Task<>& outermost, Trace& trace) {
    co_await NextFrame();
    outermost.Cancel();
    trace.push_back("ran on");
    co_await Seconds(0);
    trace.push_back("resumed");
}

TEST_F(TaskTest, ATaskThatCancelsItselfStopsAtItsNextWait) {
    // Declared before it is assigned, since the coroutine keeps a reference to it. That is read
    // after the first frame, when it holds the whole chain.
    Task<> chain;
    chain = Traced(trace, "outer", CancelFromWithin(chain, trace));
    Frames(3);
    EXPECT_EQ(trace, (Trace{"ran on", "outer left"}));
    EXPECT_EQ(loop.WaitingTasks(), 0u);
}

TEST_F(TaskTest, AMillionAwaitingTasksCompleteWithoutRecursion) {
    Task<int> chain = MillionLongChain();
    Frames(1);
    EXPECT_EQ(chain.Get(), 1'000'000);
}

TEST_F(TaskTest, AMillionAwaitingTasksAreCancelledWithoutRecursion) {
    MillionLongChain().Cancel();
    EXPECT_EQ(loop.WaitingTasks(), 0u);
    MillionLongChain().Detach();
    loop.CancelAllTasks();
    EXPECT_EQ(loop.WaitingTasks(), 0u);
}

TEST_F(TaskTest, AWorkerJobYieldsItsResultOrErrorOnTheMainThread) {
    auto result = RunOnWorker([value = std::make_unique<int>(7)]() mutable { return std::move(value); });
    Task<> failure = RunOnWorker([] { throw Error("on the worker"); });
    EXPECT_FALSE(result.IsDone());
    FinishWork();
    EXPECT_EQ(*result.Get(), 7);
    EXPECT_THROW(failure.Get(), Error);
}

TEST_F(TaskTest, WorkThatEndsAfterItsTaskWasCancelledResumesNothing) {
    // Holds the worker inside its job until the tasks are cancelled, so the job cannot win the
    // race and finish first.
    std::promise<void> release;
    const Completion<> transfer;
    Traced(trace, "job", RunOnWorker([gate = release.get_future()] { gate.wait(); })).Detach();
    Traced(trace, "transfer", transfer.Wait()).Detach();

    loop.CancelAllTasks();
    EXPECT_TRUE(transfer.IsAbandoned());
    EXPECT_EQ(loop.PendingWork(), 0);
    release.set_value();
    loop.WaitForMail(60);
    transfer.Complete();
    Frames(2);
    EXPECT_EQ(trace, (Trace{"transfer left", "job left"}));
}

}  // namespace
}  // namespace quor
