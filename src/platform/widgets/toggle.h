#pragma once

#include "platform/core/event.h"
#include "platform/widgets/selectable.h"

namespace quor {

// A click switches it over. It starts off.
class Toggle final : public Selectable {
public:
    bool IsOn() const { return isOn; }
    // Raises onValueChanged when that is a change.
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

    // The mark that is shown only while the toggle is on.
    void SetCheckGraphic(Graphic& graphic);

    void OnPointerClick(const PointerEventData& pointer) override;

    Event<bool> onValueChanged;

private:
    bool isOn = false;
    Handle<Graphic> checkGraphic;
};

}  // namespace quor
