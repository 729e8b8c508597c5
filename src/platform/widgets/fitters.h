#pragma once

#include "platform/widgets/widget.h"

namespace quor {

// Gives its object the size that it prefers along one axis. Not for a child that a group sizes.
class ContentSizeFitter final : public Widget {
public:
    explicit ContentSizeFitter(LayoutAxis fitted = kVertical) : fitted(fitted) {}

    void FitSelf(LayoutAxis axis) override;

private:
    LayoutAxis fitted;
};

// Keeps its object's width at `ratio` times its height.
class AspectRatioFitter final : public Widget {
public:
    enum class Mode {
        FitInParent,
        EnvelopeParent,
        AskForHeight,  // of the layout group that gives the width
    };

    explicit AspectRatioFitter(Mode mode = Mode::FitInParent, float ratio = 1) : mode(mode), ratio(ratio) {}

    float Ratio() const { return ratio; }
    // Anything but a positive number is ignored.
    void SetRatio(float value);

    LayoutSize Measure(LayoutAxis axis) override;
    void FitSelf(LayoutAxis axis) override;

private:
    Mode mode;
    float ratio;
};

}  // namespace quor
