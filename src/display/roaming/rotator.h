#pragma once

#include "platform/core/geometry.h"
#include "platform/engine/component.h"

namespace quor {

// Spins its object about one of its own axes.
class Rotator final : public Component {
public:
    Vector3 _axis = kForward;
    float _roundsPerSecond = 0.5f;

private:
    void Update() override;
    std::shared_ptr<Component> Clone() const override { return CopyOf(*this); }
};

}  // namespace quor
