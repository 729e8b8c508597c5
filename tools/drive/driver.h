#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "drive/log_watch.h"
#include "platform/core/bitmap.h"

namespace quor::drive {

struct FoundObject {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
    std::optional<Vector2> screen;
};

// Runs the real app off screen under a fixed step, as docs/drive.md describes. Whatever cannot be done
// throws Error, and the driver stays usable.
class Driver {
public:
    // Runs the first frame.
    explicit Driver(Options options, const SceneSource& addScenes = AddScenes);

    Engine& engine() { return app.engine; }
    Scene& scene() const { return app.engine.scene(); }

    void Wait(double seconds);
    void Until(const std::string& text);
    void UntilLog(const std::string& text);
    // Runs frames until `done`; `awaited` names it in the error.
    void RunUntil(const std::function<bool()>& done, const std::string& awaited);

    void Tap(const std::string& what);
    void Touch(int finger, TouchPhase phase, Vector2 point);
    void Type(const std::string& text);
    void Back();
    void Pause() { app.engine.SetPaused(true); }
    void Resume() { app.engine.SetPaused(false); }

    std::vector<std::string> Texts() const;
    // Whether a visible text contains `text`.
    bool Shows(const std::string& text) const;
    FoundObject Find(const std::string& name) const;
    // Draws the frame as the window would; false when it looks as the last one drawn, which stays.
    bool Draw() { return app.Draw(); }
    Bitmap Shot();
    const std::vector<std::string>& Opened() const { return opened; }

    void SetCamera(const std::string& source);
    void SetNetwork(const std::string& kind) { app.device.network = ParseNetwork(kind); }
    void SetLocation(const std::string& setting);

    // How many real seconds a command waits before it fails.
    double patience = 20;

private:
    void Step();
    void AwaitOtherThreads();

    LogWatch log;
    std::vector<std::string> opened;
    double steppedTime = 0;  // what the app's real clock reads: the steps run so far
    Application app;
    double heldUp = 0;  // real seconds waited in vain since other threads last had nothing to do
};

}  // namespace quor::drive
