#pragma once

#include <functional>

#include "platform/widgets/scroll_view.h"

namespace quor {

// Pull to refresh, on the object of a scroll view: a drag that begins and ends at the list's top.
class ScrollViewHelper final : public Component, public DragHandler {
public:
    // Logs an error when the object has no scroll view.
    void Init(std::function<void()> callback);

    void OnBeginDrag(const PointerEventData& pointer) override;
    void OnEndDrag(const PointerEventData& pointer) override;

    std::function<void()> CallBack;

private:
    Handle<ScrollView> contentScrollRect;
    float contentScrollRectStartPos = 0;
};

}  // namespace quor
