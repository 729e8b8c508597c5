/*
 * Records the callbacks of a probe component in one string and compares their order as objects are
 * switched, destroyed, built from templates or lost with their scene. The same probe offers
 * coroutines, which show when a task outlives its object and when it stops with it. Destruction
 * waits for the next frame, so the tests look at the state both before and after running one.
 */
#include <string>

#include "platform/core/completion.h"
#include "platform/core/errors.h"
#include "support/engine_test.h"

namespace quor {
namespace {

// Writes each of its callbacks into a shared trace.
class Probe : public Component {
public:
    Probe(std::string& trace, std::string label) : trace(trace), label(std::move(label)) {}

    Task<> CountFrames() {
        // Counts the waits that were completed, not those begun: a routine stopped during its
        // first wait leaves the count alone.
        for (;; ++frames) co_await NextFrame();
    }
    Task<> MoveLater() {
        co_await Seconds(0.1);
        // Noted before the object is touched, so the trace shows that the task went on even when
        // the next line throws.
        Note("resumed");
        transform().Translate(kUp);
    }
    Task<> SwitchOffOwnObject() {
        co_await NextFrame();
        gameObject().SetActive(false);
        co_await NextFrame();
        Note("resumed");
    }

    std::function<void()> onDestroy;
    int frames = 0;
    int physicsSteps = 0;

private:
    void Note(const char* what) { trace += label + what + " "; }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { ++physicsSteps; }
    void OnDisable() override { Note("disable"); }
    void OnApplicationPause(bool) override { Note("pause"); }
    void OnDestroy() override {
        Note("destroy");
        if (onDestroy) onDestroy();
    }

    std::string& trace;
    std::string label;
};

struct Trace {
    std::string trace;
};

// The trace is a base of its own so that it outlives the engine.
class LifecycleTest : protected Trace, public test::EngineTest {
protected:
    Probe& AddProbe(const std::string& label = "", GameObject* parent = nullptr) {
        return scene().CreateObject(label, parent).AddComponent<Probe>(trace, label);
    }
    // Empties the trace as well, so the next check sees just what came since.
    std::string Taken() { return std::exchange(trace, {}); }
};

TEST_F(LifecycleTest, CallbacksComeInOrderAndOnlyWhileActive) {
    GameObject& parent = scene().CreateObject("parent");
    parent.SetActive(false);
    Probe& probe = AddProbe("", &parent);
    Frames();
    EXPECT_EQ(Taken(), "");

    parent.SetActive(true);
    // Waking and enabling happen within SetActive, while the start waits for a frame.
    EXPECT_EQ(Taken(), "awake enable ");
    RunFor(1);
    engine.SetPaused(true);
    EXPECT_EQ(Taken(), "start pause ");
    // One second of game time makes 50 physics steps, one for each 0.02 seconds.
    EXPECT_EQ(probe.physicsSteps, 50);

    probe.SetEnabled(false);
    RunFor(1);
    probe.SetEnabled(true);
    parent.Destroy();
    EXPECT_EQ(probe.physicsSteps, 50);
    // Enabling again brings no second start, and the destruction asked for just before has not
    // shown yet.
    EXPECT_EQ(Taken(), "disable enable ");
    Frames();
    EXPECT_EQ(Taken(), "disable destroy ");
    EXPECT_EQ(scene().ObjectCount(), 0u);
}

TEST_F(LifecycleTest, ATemplateWakesOnlyWhenComplete) {
    engine.resources.Add("Pair", [this](GameObject& root) {
        AddProbe("a:", &root);
        AddProbe("b:", &root).gameObject().SetActive(false);
        trace += "built ";
    });
    EXPECT_EQ(engine.resources.Instantiate("Pair", scene()).name, "Pair(Clone)");
    // The probes are added before "built" is noted but wake after it, so a callback finds its
    // siblings in place. The second one was switched off meanwhile and stays asleep.
    EXPECT_EQ(Taken(), "built a:awake a:enable ");
    EXPECT_THROW(engine.resources.Instantiate("Other", scene()), KeyNotFoundError);
}

TEST_F(LifecycleTest, ATaskOutlivesItsDestroyedObjectWithoutDangling) {
    const Handle probe = AddProbe();
    probe->MoveLater().Detach();
    probe->gameObject().Destroy();
    EXPECT_TRUE(probe);
    Frames();
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Enabled(), NullReferenceError);

    RunFor(0.2);
    // The detached task resumes on a component already destroyed, whose members it can still use;
    // reaching for the transform then throws, and that error ends up in the log.
    EXPECT_TRUE(trace.ends_with("destroy resumed "));
    EXPECT_TRUE(log.Contains("has been destroyed"));
    EXPECT_EQ(engine.loop.WaitingTasks(), 0u);
}

TEST_F(LifecycleTest, ARoutineStopsWithItsObjectButNotWithItsComponent) {
    Probe& probe = AddProbe();
    probe.StartRoutine(probe.CountFrames());
    probe.SetEnabled(false);
    Frames(3);
    probe.gameObject().SetActive(false);
    // An inactive object takes no routine and answers 0. The first routine is stopped for good by
    // the switch, so the count stays at 3 after the object is active again.
    EXPECT_EQ(probe.StartRoutine(probe.CountFrames()), 0u);
    probe.gameObject().SetActive(true);
    Frames(3);
    EXPECT_EQ(probe.frames, 3);

    // The routine switches off its own object while it runs, so it can't be ended on the spot and
    // stops at its next wait.
    probe.StartRoutine(probe.SwitchOffOwnObject());
    Frames(3);
    EXPECT_EQ(trace.find("resumed"), std::string::npos);
    EXPECT_EQ(engine.loop.WaitingTasks(), 0u);
}

TEST_F(LifecycleTest, WhatTheLastCallbacksAddOrDestroyGoesInTheSameFrame) {
    Probe& first = AddProbe("a:");
    const Handle other = scene().CreateObject("other");
    // The worst a last callback can do: it adds to the dying object, destroys another and then
    // throws. The frame must still clear all of it away.
    first.onDestroy = [&] {
        AddProbe("b:", &first.gameObject());
        other->Destroy();
        throw Error("in a callback");
    };
    first.gameObject().Destroy();
    first.gameObject().Destroy();
    first.Destroy();
    Frames();
    EXPECT_TRUE(trace.ends_with("a:destroy b:awake b:enable b:disable b:destroy "));
    EXPECT_EQ(scene().ObjectCount(), 0u);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"in a callback"});
}

TEST_F(LifecycleTest, LoadingASceneCancelsWaitsJobsAndTransfers) {
    engine.AddScene("next", [](Scene& next) { next.CreateObject("only"); });
    const Handle probe = AddProbe();
    const Completion<int> transfer;
    Task<> wait = probe->MoveLater();
    Task<int> job = RunOnWorker([] { return 1; }), answer = transfer.Wait();

    engine.LoadScene("next");
    // The unknown name must not undo the load asked for just before.
    engine.LoadScene("unknown");
    Frames();
    transfer.Complete(1);
    RunFor(1);
    EXPECT_TRUE(wait.IsCancelled() && job.IsCancelled() && answer.IsCancelled() && transfer.IsAbandoned());
    EXPECT_FALSE(probe);
    // There is no "start", because the old scene goes before the probe gets a frame of its own,
    // and no "resumed", although the second that was run exceeds the probe's wait.
    EXPECT_EQ(Taken(), "awake enable disable destroy ");
    EXPECT_EQ(scene().Name(), "next");
    EXPECT_EQ(scene().ObjectCount(), 1u);
}

}  // namespace
}  // namespace quor
