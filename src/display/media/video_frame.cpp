/*
 * Sizes the square that is later scaled to the video's shape, and hides it while the aspect, width
 * over height, is still 0.
 */
#include "display/media/video_frame.h"

#include <algorithm>

#include "platform/widgets/placement.h"

namespace quor {

void VideoFrame::SetAspect(float value) {
    aspect = value;
    bar->transform().SetLocalScale({1, aspect, 1});
    rectTransform().InvalidateLayout();
}

void VideoFrame::FitSelf(LayoutAxis axis) {
    RectTransform& rect = rectTransform();
    if (axis != kVertical || !rect.ParentRect()) return;
    const Vector2 room = rect.ParentRect()->Size();
    // In a room of 400 by 300, an aspect of 1.78 gives min(400, 533) = 400; scaled, the video is
    // 400 by 225.
    rect.SetSizeDelta(Vector2(std::min(room.x, room.y * aspect)) - room);
}

void VideoFrame::Affect(Placement& placement) const {
    if (aspect > 0) return;
    placement.alpha = 0;
    placement.blocksRaycasts = false;
}

}  // namespace quor
