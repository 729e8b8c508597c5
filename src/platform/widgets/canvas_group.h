#pragma once

#include <cstdint>
#include <optional>

#include "platform/widgets/widget.h"

namespace quor {

// Fades and locks its object and all below it.
class CanvasGroup final : public Widget {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value);
    // The alpha has changed in this frame or the one before.
    bool IsFading() const;

    void Affect(Placement& placement) const override;

    // False: buttons, toggles and input fields do not react, but still cover what lies behind them.
    bool interactable = true;
    // False: touches pass through.
    bool blocksRaycasts = true;

private:
    void OnEnable() override;
    void OnDisable() override;

    float alpha = 1;
    std::optional<std::uint64_t> changedInFrame;
};

}  // namespace quor
