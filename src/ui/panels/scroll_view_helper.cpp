/*
 * Compares the scroll position at the start and end of a drag and runs the callback when both are
 * at the top. Until Init has supplied a view and a callback, drags do nothing.
 */
#include "ui/panels/scroll_view_helper.h"

#include "platform/core/log.h"

namespace quor {

void ScrollViewHelper::Init(std::function<void()> callback) {
    CallBack = std::move(callback);
    contentScrollRect = gameObject().GetComponent<ScrollView>();
    if (!contentScrollRect) LogError("{}: could not find scrollrect component!", gameObject().name);
}

void ScrollViewHelper::OnBeginDrag(const PointerEventData&) {
    if (contentScrollRect) contentScrollRectStartPos = contentScrollRect->VerticalNormalizedPosition();
}

void ScrollViewHelper::OnEndDrag(const PointerEventData&) {
    if (!contentScrollRect || !CallBack) return;
    // A drag from 0.8 to 1 merely reaches the top and does not count; positions beyond 1 do.
    if (contentScrollRectStartPos >= 1 && contentScrollRect->VerticalNormalizedPosition() >= 1) CallBack();
}

}  // namespace quor
