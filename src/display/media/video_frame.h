#pragma once

#include "platform/widgets/widget.h"

namespace quor {

// Keeps a video's object a square of such a size that, scaled to the video's shape, it fits into
// its parent. It is unseen until there is a video.
class VideoFrame final : public Widget {
public:
    void SetAspect(float value);

    void FitSelf(LayoutAxis axis) override;
    void Affect(Placement& placement) const override;

    // Keeps its height, however the object is scaled.
    Handle<GameObject> bar;

private:
    float aspect = 0;
};

}  // namespace quor
