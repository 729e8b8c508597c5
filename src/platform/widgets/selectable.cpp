/*
 * Shows a press by tinting an image and lets the tint fade after the release. OnPointerDown and
 * OnPointerUp pair up through pressed, and the id of the running routine is kept in fade so that a
 * new press or OnDisable can stop it before setting the highlight itself.
 */
#include "platform/widgets/selectable.h"

#include "platform/engine/engine.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/image.h"
#include "platform/widgets/placement.h"

namespace quor {
namespace {

constexpr float kDisabledAlpha = 0.4f;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

bool Selectable::IsInteractable() const {
    for (const GameObject* object = &gameObject(); object; object = object->Parent()) {
        const CanvasGroup* group = object->GetComponent<CanvasGroup>();
        if (group && group->Enabled() && !group->interactable) return false;
    }
    return interactable;
}

void Selectable::Affect(Placement& placement) const {
    // Only the control's own flag greys it here, not a group that locks it.
    if (!interactable) placement.alpha *= kDisabledAlpha;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pressed = true;
    StopRoutine(fade);
    Highlight(1);
}

void Selectable::OnPointerUp(const PointerEventData&) {
    // A release whose press was refused starts no fade.
    if (std::exchange(pressed, false)) fade = StartRoutine(FadeHighlight());
}

void Selectable::OnDisable() {
    pressed = false;
    StopRoutine(fade);
    Highlight(0);
    Widget::OnDisable();
}

void Selectable::Highlight(float strength) const {
    Image* image = targetGraphic ? targetGraphic.Get() : gameObject().GetComponent<Image>();
    if (image) image->highlight = pressColor.WithAlpha(pressColor.a * strength);
}

Task<> Selectable::FadeHighlight() {
    for (float strength = 1; strength > 0; strength -= Engine::Current().DeltaTime() / kFadeSeconds) {
        Highlight(strength);
        co_await NextFrame();
    }
    // The loop ends before it shows zero: with frames of 0.05 s it shows 1, 0.75, 0.5 and 0.25.
    Highlight(0);
}

}  // namespace quor
