#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "platform/device/real_clock.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace quor::test {

// Stands still until a test moves it.
struct ManualClock final : RealClock {
    double SinceStart() const override { return seconds; }
    double seconds = 0;
};

// An engine with an empty scene, on a device with a fresh data folder and a real clock, and no other
// back ends.
class EngineTest : public testing::Test {
protected:
    EngineTest();

    Scene& scene() const { return engine.scene(); }

    // Frames of 1/60 s.
    void Frames(int count = 1);
    void RunFor(double seconds);
    // Steps frames, giving other threads their time, until `done`. Throws Error when it never is.
    void RunUntil(const std::function<bool()>& done);

    template <class T>
    T Await(Task<T> task) {
        RunUntil([&] { return task.IsDone(); });
        return task.Get();
    }

    LogCapture log;
    TempFolder dataFolder;
    Device device;
    Engine engine;
    ManualClock& realClock;
};

}  // namespace quor::test
