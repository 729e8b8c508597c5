#include "ui/panels/base_gui.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/scene.h"

namespace quor {
namespace {

constexpr float kBlendsPerSecond = 3;

float Eased(float t) {
    return t * t * (3 - 2 * t);
}

}  // namespace

void BaseGUI::Init() {
    if (initialized) return;
    uiController = scene().FindObjectOfType<GUIOwner>();
    if (!uiController) return LogError("{}: Could not find UIController!", gameObject().name);
    Hide(BlendMode::INSTANT);
    initialized = true;
}

void BaseGUI::Show(BlendMode mode) {
    showing = true;
    ApplySafeArea();
    gameObject().SetActive(true);
    if (mode == BlendMode::BLEND) return StartBlend(true);
    canvasGroup().interactable = true;
    canvasGroup().SetAlpha(1);
}

void BaseGUI::Hide(BlendMode mode) {
    showing = false;
    if (!gameObject().ActiveInHierarchy()) return;
    mode == BlendMode::BLEND ? StartBlend(false) : gameObject().SetActive(false);
}

void BaseGUI::Dismiss() {
    if (showing) Hide(BlendMode::INSTANT);
}

CanvasGroup& BaseGUI::canvasGroup() const {
    return gameObject().GetOrAddComponent<CanvasGroup>();
}

void BaseGUI::ApplySafeArea() {
    const ScreenMetrics& screen = Engine::Current().device.screen;
    if (std::exchange(LastSafeArea, screen.SafeArea()) == screen.SafeArea()) return;
    RectTransform::Of(gameObject())
        .SetAnchors(LastSafeArea.position / screen.Size(), LastSafeArea.Max() / screen.Size());
}

void BaseGUI::StartBlend(bool in) {
    StopRoutine(coBlend);
    coBlend = StartRoutine(Blend(in));
}

Task<> BaseGUI::Blend(bool in) {
    canvasGroup().interactable = false;
    for (float t = 0; t < 1;) {
        t = std::min(t + Engine::Current().DeltaTime() * kBlendsPerSecond, 1.0f);
        canvasGroup().SetAlpha(in ? Eased(t) : 1 - Eased(t));
        co_await NextFrame();
    }
    canvasGroup().interactable = true;
    coBlend = 0;
    gameObject().SetActive(in);
}

}  // namespace quor
