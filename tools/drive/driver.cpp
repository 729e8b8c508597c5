/*
 * Turns each scripted action into engine frames and queued input. Frames run through Step, which
 * gives work on other threads a chance to deliver, then moves the engine and steppedTime on by the
 * same fixed step. Wait counts game time, while RunUntil, the loop under Until, UntilLog and Tap,
 * asks its condition between frames and gives up by the real clock. Touches and keys are only
 * queued here and take effect in a later frame.
 */
#include "drive/driver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "backends/camera/capture_camera.h"
#include "backends/gl/offscreen_context.h"
#include "backends/sensors/configured_location_service.h"
#include "drive/targets.h"
#include "platform/core/errors.h"
#include "platform/device/real_clock.h"
#include "platform/device/url_opener.h"
#include "platform/engine/graphics.h"
#include "platform/engine/scene.h"
#include "platform/widgets/queries.h"

namespace quor::drive {
namespace {

constexpr double kStep = 1.0 / 60;
constexpr double kLongestWait = 24 * 3600;
// Game time stands still for this many real seconds while a job or a transfer runs. After that it
// keeps pace with the clock, so that a server that never answers does not stop the app.
constexpr double kLongestStandstill = 3;
// A widget that never comes to rest is tapped after this many frames.
constexpr int kLongestSlide = 90;

double RealSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Real time as the fixed step counts it, so that runs repeat.
class SteppedClock final : public RealClock {
public:
    explicit SteppedClock(const double& seconds) : seconds(seconds) {}
    double SinceStart() const override { return seconds; }

private:
    // Refers to the driver's own counter, so each Step shows at once. Driver declares steppedTime
    // and opened ahead of app, so both outlive the services installed in it.
    const double& seconds;
};

class RecordingUrlOpener final : public UrlOpener {
public:
    explicit RecordingUrlOpener(std::vector<std::string>& urls) : urls(urls) {}
    void Open(const std::string& url) override { urls.push_back(url); }

private:
    std::vector<std::string>& urls;
};

}  // namespace

Driver::Driver(Options options, const SceneSource& addScenes)
    : app(std::move(options), Operator::Driver, std::make_shared<OffscreenContext>(), addScenes) {
    // Both services go in before Step, so that the first frame already finds them.
    app.device.Install<UrlOpener>(std::make_unique<RecordingUrlOpener>(opened));
    app.device.Install<RealClock>(std::make_unique<SteppedClock>(steppedTime));
    Step();
}

void Driver::AwaitOtherThreads() {
    if (app.engine.loop.PendingWork() == 0) {
        heldUp = 0;
        return;
    }
    const double start = RealSeconds();
    // With work that never answers, the first wait lasts 3 s and heldUp becomes 3; each later
    // frame then waits only 1/60 s. A wait that ends before its limit costs nothing, so steady
    // deliveries keep the full allowance.
    const double limit = std::max(kLongestStandstill - heldUp, kStep);
    app.engine.loop.WaitForMail(limit);
    const double waited = RealSeconds() - start;
    if (waited >= limit) heldUp += waited;
}

void Driver::Step() {
    if (app.engine.QuitRequested()) throw Error("The app has quit");
    AwaitOtherThreads();
    app.engine.Step(kStep);
    // Added after the frame, so the first frame reads 0 and the second 1/60.
    steppedTime += kStep;
}

void Driver::Wait(double seconds) {
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(seconds >= 0 && seconds <= kLongestWait)) throw Error("A wait lasts from 0 seconds to a day");
    // Part of a frame counts as a whole one: 0.02 s is 1.2 steps and runs 2 frames. The 1e-6 keeps
    // a rounding error in the division from adding a frame to an exact multiple.
    for (auto frames = std::lround(std::ceil(seconds / kStep - 1e-6)); frames > 0; --frames) Step();
}

void Driver::RunUntil(const std::function<bool()>& done, const std::string& awaited) {
    const double limit = RealSeconds() + patience;
    // Input queued earlier gets a frame first, or the condition could be met by the screen as it
    // was before that input.
    if (app.engine.input.HasQueuedEvents()) Step();
    while (!done()) {
        if (RealSeconds() > limit)
            throw Error(fmt::format("Waited in vain for {}; the screen shows [{}]", awaited,
                                    fmt::join(Texts(), " | ")));
        Step();
    }
}

void Driver::Until(const std::string& text) {
    RunUntil([&] { return !IsAnyGroupFading(scene()) && Shows(text); }, "the text \"" + text + "\"");
}

void Driver::UntilLog(const std::string& text) {
    // Take also searches entries from before this call. If it finds none, they all count as seen,
    // so the loop need only ask for new ones. The flag must persist because a match is removed
    // from the log, while a fade may still have to end.
    bool logged = log.Take(text);
    RunUntil(
        [&] {
            logged = logged || log.TakeNew(text);
            return logged && !IsAnyGroupFading(scene());
        },
        "the log entry \"" + text + "\"");
}

void Driver::Tap(const std::string& what) {
    std::optional<TapTarget> target;
    int framesInMotion = 0;
    RunUntil(
        [&] {
            // The exchange keeps the point of the previous look, so a widget needs two looks with
            // a frame between them before it can count as at rest.
            const std::optional<TapTarget> before = std::exchange(target, FindTapTarget(scene(), what));
            if (!target) return false;
            const bool atRest = before && glm::distance(before->point, target->point) < 0.5f;
            // A 3D object is tapped at once, even while it moves. The count rises only on looks
            // that find a widget not yet at rest.
            return !target->isWidget || atRest || ++framesInMotion > kLongestSlide;
        },
        "\"" + what + "\" to take a tap");

    // A finger that is down already goes on undisturbed.
    int finger = 0;
    // Takes the id above the highest one still down: with fingers 0 and 2 down it is 3, with none
    // it is 0.
    for (const auto& touch : app.engine.input.Touches()) {
        if (!touch.IsOver()) finger = std::max(finger, touch.fingerId + 1);
    }
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        // The target is set here, since RunUntil returns only once the condition has held. The
        // queue is drained after each phase, so the press is handled before the release is queued.
        Touch(finger, phase, target->point);
        while (app.engine.input.HasQueuedEvents()) Step();
    }
}

void Driver::Touch(int finger, TouchPhase phase, Vector2 point) {
    // Runs no frame, so several fingers can be queued to move together.
    app.engine.input.QueueTouch(finger, phase, point);
}

void Driver::Type(const std::string& text) {
    app.engine.input.QueueKey(text);
    Step();
}

void Driver::Back() {
    app.engine.input.QueueKey(Key::Back);
    Step();
}

std::vector<std::string> Driver::Texts() const {
    std::vector<std::string> texts;
    for (VisibleText& shown : VisibleTexts(scene())) texts.push_back(std::move(shown.text));
    return texts;
}

bool Driver::Shows(const std::string& text) const {
    return std::ranges::any_of(Texts(),
                               [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

FoundObject Driver::Find(const std::string& name) const {
    const GameObject* object = scene().Find(name);
    if (!object) throw Error("There is no active object named " + name);
    const Transform& pose = object->transform();
    return {pose.Position(), pose.EulerAngles(), pose.LossyScale(), ScreenPointOf(*object)};
}

Bitmap Driver::Shot() {
    // The result can be ignored: when nothing is redrawn, the last frame drawn still shows the
    // current picture.
    app.Draw();
    return app.device.Get<Graphics>().ReadFrame();
}

void Driver::SetCamera(const std::string& source) {
    app.backends.camera->SetSource(source);
}

void Driver::SetLocation(const std::string& setting) {
    app.backends.location->Configure(setting);
}

}  // namespace quor::drive
