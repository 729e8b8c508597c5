/*
 * Clicks and SetOn both go through SetOnWithoutNotify, which keeps the state and the check graphic
 * in step before the event is raised.
 */
#include "platform/widgets/toggle.h"

#include "platform/widgets/graphic.h"

namespace quor {

void Toggle::SetOn(bool on) {
    if (on == isOn) return;
    SetOnWithoutNotify(on);
    // Raised last, so a handler that asks IsOn or looks at the graphic finds the new state.
    onValueChanged(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    isOn = on;
    if (checkGraphic) checkGraphic->SetEnabled(on);
}

void Toggle::SetCheckGraphic(Graphic& graphic) {
    checkGraphic = graphic;
    graphic.SetEnabled(isOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetOn(!isOn);
}

}  // namespace quor
