/*
 * Builds the engine on a fresh data folder and moves it frame by frame, under the test's control.
 */
#include "support/engine_test.h"

#include <chrono>
#include <cmath>

#include "platform/core/errors.h"

namespace quor::test {
namespace {

// Sets both folders before the Engine sees the device. It is called in the initialiser list, which
// works because dataFolder and device are declared ahead of engine.
Device& InFolder(Device& device, const TempFolder& folder) {
    device.persistentDataPath = folder.Path();
    device.packagedDataPath = "assets";
    return device;
}

}  // namespace

EngineTest::EngineTest()
    : engine(InFolder(device, dataFolder)),
      realClock(device.Install<RealClock>(std::make_unique<ManualClock>())) {}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step(1.0 / 60);
}

void EngineTest::RunFor(double seconds) {
    // Rounds to the nearest frame, so 0.5 s gives 30; cutting off could lose one to a product just
    // below a whole number.
    Frames(static_cast<int>(std::lround(seconds * 60)));
}

void EngineTest::RunUntil(const std::function<bool()>& done) {
    // The limit is real time, as the manual clock stands still.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) throw Error("What the test waits for never happened");
        // Waits briefly for other threads when work is pending, instead of racing through frames.
        if (engine.loop.PendingWork() > 0) engine.loop.WaitForMail(0.005);
        Frames();
    }
}

}  // namespace quor::test
