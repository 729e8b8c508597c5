/*
 * Drives one scene at a time through a fixed order of phases in each Step. LoadScene only notes a
 * name, and the switch waits for the start of a Step, so a scene is not replaced in the middle of
 * its own callbacks. Unloading cancels tasks before it destroys objects.
 */
#include "platform/engine/engine.h"

#include <algorithm>
#include <utility>

#include "platform/core/errors.h"
#include "platform/core/log.h"
#include "platform/engine/scene.h"

namespace quor {
namespace {

Engine* theEngine = nullptr;

// After a stall, physics does not try to catch up with more than this.
constexpr double kLongestBacklog = 1.0 / 3;

}  // namespace

Engine::Engine(Device& device)
    : device(device),
      preferences(device.persistentDataPath + "/preferences.json"),
      current(std::make_unique<Scene>("")) {
    theEngine = this;
}

Engine::~Engine() {
    // The scene goes while theEngine is still set, so its last callbacks can use Current.
    UnloadScene();
    current.reset();
    theEngine = nullptr;
}

Engine& Engine::Current() {
    if (!theEngine) throw Error("There is no engine");
    return *theEngine;
}

void Engine::AddScene(const std::string& name, std::function<void(Scene&)> build) {
    builders[name] = std::move(build);
}

void Engine::LoadScene(const std::string& name) {
    if (builders.contains(name)) {
        nextScene = name;
    } else {
        LogError("There is no scene named {}", name);
    }
}

void Engine::UnloadScene() {
    loop.CancelAllTasks();
    current->DestroyAll();
    // The last callbacks may have started tasks of their own.
    loop.CancelAllTasks();
}

// Step calls this at most once per registered scene in a frame, so two scenes that load each other
// cannot hang it.
void Engine::SwitchScene(const std::string& name) {
    UnloadScene();
    current = std::make_unique<Scene>(name);
    LogErrorsOf([&] { current->Assemble([&] { builders.at(name)(*current); }); });
}

void Engine::Step(double deltaSeconds) {
    loop.BeginFrame(deltaSeconds);
    input.BeginFrame(device.screen.Size());
    // A scene that leaves as soon as it wakes is never drawn.
    for (std::size_t hops = 0; nextScene && hops < builders.size(); ++hops)
        SwitchScene(*std::exchange(nextScene, std::nullopt));

    current->Run(Component::kStart);
    // A frame of 2 s is cut to a third of a second: 16 physics steps, with about 0.013 s carried
    // over.
    physicsBacklog = std::min(physicsBacklog + deltaSeconds, kLongestBacklog);
    inFixedStep = true;
    // The tolerance keeps a rounding error just below 0.02 from delaying a step by a frame.
    for (; physicsBacklog >= kFixedDeltaTime - 1e-9; physicsBacklog -= kFixedDeltaTime)
        current->Run(Component::kFixedUpdate);
    inFixedStep = false;

    LogErrorsOf(beforeUpdate);
    // Repeated so that components added since the last pass get Start before their first Update.
    current->Run(Component::kStart);
    current->Run(Component::kUpdate);
    loop.ResumeWaiting();
    current->Run(Component::kStart);
    current->Run(Component::kLateUpdate);
    LogErrorsOf(afterUpdate);
    LogErrorsOf(draw);
    loop.EndFrame();
    current->DestroyDoomed();
}

void Engine::SetPaused(bool value) {
    if (std::exchange(paused, value) != value) current->Pause(value);
}

}  // namespace quor
