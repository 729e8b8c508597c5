#pragma once

#include "platform/core/color.h"
#include "platform/widgets/pointer_handlers.h"
#include "platform/widgets/widget.h"

namespace quor {

// Base of the controls. It takes the touches on its rectangle and lights up while it is pressed.
class Selectable : public Widget,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerClickHandler {
public:
    // It is interactable and so are all canvas groups above it.
    bool IsInteractable() const;

    void Affect(Placement& placement) const override;
    bool CatchesPointer() const override { return true; }
    void OnPointerDown(const PointerEventData& pointer) override;
    void OnPointerUp(const PointerEventData& pointer) override;

    // False greys it out.
    bool interactable = true;
    // Where a press shows; the object's own image when it is not set.
    Handle<Image> targetGraphic;
    Color pressColor = Color::Black().WithAlpha(0.12f);

protected:
    void OnDisable() override;

private:
    void Highlight(float strength) const;
    Task<> FadeHighlight();

    bool pressed = false;
    RoutineId fade = 0;
};

}  // namespace quor
