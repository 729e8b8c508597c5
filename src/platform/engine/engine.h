#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/culture.h"
#include "platform/core/event.h"
#include "platform/core/frame_loop.h"
#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "platform/engine/forward.h"
#include "platform/engine/input.h"
#include "platform/engine/resources.h"
#include "platform/engine/shared_values.h"

namespace quor {

// Runs one scene at a time, frame by frame, on the thread that made it. It has no clock and no
// window: whoever owns it feeds the input, calls Step and draws. There is one at a time.
class Engine {
public:
    static constexpr double kFixedDeltaTime = 0.02;

    // Starts with an empty scene. The device must outlive the engine.
    explicit Engine(Device& device);
    ~Engine();

    // Throws Error when there is none.
    static Engine& Current();

    Scene& scene() const { return *current; }
    const FrameTime& Time() const { return loop.Time(); }
    // The length of this frame, or of a physics step while FixedUpdate runs.
    float DeltaTime() const { return inFixedStep ? float(kFixedDeltaTime) : Time().deltaTime; }
    const Culture& culture() const { return Culture::Of(device.locale); }

    void AddScene(const std::string& name, std::function<void(Scene&)> build);
    bool HasScene(const std::string& name) const { return builders.contains(name); }
    // Before the next frame, every task is cancelled, every object destroyed and the named scene
    // built. An unknown name is logged and changes nothing.
    void LoadScene(const std::string& name);

    // One frame: Start, FixedUpdate, `beforeUpdate`, Update, waiting tasks, LateUpdate,
    // `afterUpdate`, `draw`, the end-of-frame waits, destruction.
    void Step(double deltaSeconds);

    // The application goes to the background or comes back.
    void SetPaused(bool value);
    bool IsPaused() const { return paused; }
    // Asks the owner to stop after this frame.
    void Quit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

    // The engine's one T, made at first use; it outlives every scene.
    template <class T>
    T& Shared() {
        return shared.Get<T>();
    }

    Device& device;
    Preferences preferences;
    Input input;
    Resources resources;
    Event<> beforeUpdate;  // pointer events are handed out here
    Event<> afterUpdate;   // layout runs here
    Event<> draw;
    FrameLoop loop;

private:
    void UnloadScene();
    void SwitchScene(const std::string& name);

    std::map<std::string, std::function<void(Scene&)>> builders;
    SharedValues shared;
    std::unique_ptr<Scene> current;
    std::optional<std::string> nextScene;
    double physicsBacklog = 0;
    bool inFixedStep = false;
    bool paused = false;
    bool quitRequested = false;
};

}  // namespace quor
