#include "ui/screens/developer/fps_display.h"

#include <limits>

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/widgets/canvas.h"

namespace quor {

void FPSDisplay::Awake() {
    overlay = gameObject().CreateChild("FPSDisplay");
    overlay->AddComponent<Canvas>(RenderMode::ScreenSpaceOverlay, std::numeric_limits<int>::max());
    label = CreateRectChild(*overlay, "Label").AddComponent<Text>("", TextStyle{}, Color{0, 0, 0.5f, 1});
    label->alignment = anchor::kTopRight;
}

void FPSDisplay::OnDestroy() {
    if (overlay) overlay->Destroy();
}

void FPSDisplay::Update() {
    const Engine& engine = Engine::Current();
    deltaTime += (engine.DeltaTime() - deltaTime) * 0.1f;
    if (deltaTime <= 0) return;

    const int fontSize = engine.device.screen.height * 2 / 100;
    label->SetStyle({.size = float(fontSize)});
    label->rectTransform().SetSpan(kVertical, 0, float(fontSize));
    const Culture& culture = engine.culture();
    label->SetText(
        fmt::format("{} ms ({} fps)", culture.Fixed(deltaTime * 1000, 1), culture.Fixed(1 / deltaTime, 0)));
}

}  // namespace quor
