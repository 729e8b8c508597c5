#pragma once

#include <optional>

#include "platform/widgets/pointer_handlers.h"
#include "platform/widgets/widget.h"

namespace quor {

// Scrolls its content up and down: by a drag, which may pull it elastically beyond its ends and
// leaves it gliding, and by the wheel. It asks its layout group for the content's height.
class ScrollView final : public Widget, public DragHandler {
public:
    // The content's parent is the viewport, which should have a mask. The content hangs from the
    // viewport's top and gets its height from a fitter or by hand.
    void SetContent(RectTransform& value);
    RectTransform* Content() const { return content.Get(); }

    // How far the content has moved up, and how far it can without stretching.
    float Offset() const { return offset; }
    float Range() const;
    void ScrollTo(float newOffset);
    // 1 at the top and 0 at the bottom, beyond those while it is stretched. Content that fits is
    // at 1, and at 0 while it is pushed up.
    float VerticalNormalizedPosition() const;

    // Positive notches lead towards the top.
    void ScrollByWheel(float notches);
    bool IsDragging() const { return grip.has_value(); }
    bool IsMoving() const { return grip || wheelTarget || velocity != 0 || offset != Clamped(offset); }

    LayoutSize Measure(LayoutAxis axis) override;
    void OnLaidOut() override;
    bool CatchesPointer() const override { return true; }

    bool DragsAtOnce() const override;
    void OnBeginDrag(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;
    void OnEndDrag(const PointerEventData& pointer) override;

private:
    void OnDisable() override;
    void LateUpdate() override;

    float ViewHeight() const;
    float Clamped(float value) const;
    void MoveTo(float newOffset);
    void Glide(float seconds);

    Handle<RectTransform> content;
    float offset = 0;
    float lastOffset = 0;
    float lastRange = 0;
    float velocity = 0;
    std::optional<float> grip;  // while dragged: the offset less the finger's height
    std::optional<float> wheelTarget;
};

}  // namespace quor
