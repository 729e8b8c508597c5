#pragma once

#include "platform/engine/component.h"

namespace quor {

// A development aid: logs the ids of the active texts below it, ready to paste into the translation file.
class LocKeyGatherer final : public Component {
    void Awake() override;
};

}  // namespace quor
