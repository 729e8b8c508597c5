#pragma once

#include <array>
#include <optional>

#include "platform/widgets/widget.h"

namespace quor {

// What is left out comes from the object's content.
struct SizeRule {
    LayoutSize Override(LayoutSize content) const;

    std::optional<float> min, preferred, max;
    float flexible = 0;
};

// Says what size an object asks of its layout group or fitter.
class LayoutElement final : public Widget {
public:
    const SizeRule& Along(LayoutAxis axis) const { return rules[axis]; }
    void Set(LayoutAxis axis, SizeRule rule);

    // The parent's layout group leaves the object to its anchors.
    bool IgnoresLayout() const { return ignoreLayout; }
    void SetIgnoreLayout(bool ignore);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::array<SizeRule, 2> rules;
    bool ignoreLayout = false;
};

}  // namespace quor
