#pragma once

#include "platform/core/event.h"
#include "platform/widgets/selectable.h"

namespace quor {

class Button : public Selectable {
public:
    // A click as from a finger: nothing unless the button is active and interactable.
    void OnPointerClick(const PointerEventData&) override {
        if (IsActiveAndEnabled() && IsInteractable()) onClick();
    }

    Event<> onClick;
};

}  // namespace quor
