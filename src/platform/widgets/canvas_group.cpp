/*
 * Multiplies its alpha and touch blocking into the placement handed to it, and notes the frame in
 * which SetAlpha last changed the value, for IsFading. While enabled, it is listed in the scene's
 * shared EnabledSet.
 */
#include "platform/widgets/canvas_group.h"

#include <algorithm>

#include "platform/engine/enabled_set.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "platform/widgets/placement.h"

namespace quor {

void CanvasGroup::SetAlpha(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (std::exchange(alpha, value) != value) changedInFrame = Engine::Current().Time().frameCount;
}

bool CanvasGroup::IsFading() const {
    // Changed in frame 10, it is fading in 10 and 11 but not in 12.
    return changedInFrame && Engine::Current().Time().frameCount - *changedInFrame <= 1;
}

void CanvasGroup::Affect(Placement& placement) const {
    placement.alpha *= alpha;
    // A group can take blocking away but not give it back.
    placement.blocksRaycasts &= blocksRaycasts;
}

void CanvasGroup::OnEnable() {
    Widget::OnEnable();
    scene().Shared<EnabledSet<CanvasGroup>>().Add(*this);
}

void CanvasGroup::OnDisable() {
    scene().Shared<EnabledSet<CanvasGroup>>().Remove(*this);
    Widget::OnDisable();
}

}  // namespace quor
