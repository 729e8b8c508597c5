#include "backends/vision/alignment.h"

#include "backends/vision/patch.h"

namespace quor::vision {
namespace {

// One round of looking for patches.
struct Pass {
    bool halfSize;
    int patches;
    int reach;         // in pixels of the image searched
    double tolerance;  // likewise; for a large marker it is more
};
constexpr Pass kCoarse{true, 50, 3, 1.5};
constexpr Pass kFine{false, 100, 3, 1.5};
constexpr Pass kWideCoarse{true, 70, Patch::kMaxReach, 2};
constexpr Pass kWideFine{false, 70, Patch::kMaxReach, 2};

// How far, as a share of its width, a part of a real print may be from where a flat one would have it.
constexpr double kUnevenness = 0.012;

// Below this size in pixels, too few patches fit on a marker in the half-size frame.
constexpr double kSizeForCoarse = 130;

constexpr int kBurntOut = 248;

// Keeping a marker takes less evidence than finding one.
struct Evidence {
    int patches;
    double share;
};
constexpr Evidence kPromising{5, 0.1};
constexpr Evidence kToKeep{9, 0.16};
constexpr Evidence kToFind{12, 0.33};

bool Has(const std::optional<Alignment>& alignment, Evidence evidence) {
    return alignment && alignment->pairs.Count() >= evidence.patches && alignment->Share() >= evidence.share;
}

// How many pixels wide the marker would be at the scale it has in its middle; 0 for a map that no
// camera gives: mirrored, edge-on, or with a part of the marker beyond the horizon.
double ApparentWidth(const cv::Matx33d& homography) {
    const cv::Matx22d affine = LocalAffine(homography, {});
    const double area = cv::determinant(affine);
    return area > 0.05 * affine.dot(affine) ? std::sqrt(area) : 0;
}

bool SuitsCoarse(const MarkerModel& marker, const cv::Matx33d& homography) {
    return ApparentWidth(homography) * std::sqrt(marker.height) > kSizeForCoarse;
}

std::optional<Alignment> Run(const Pass& pass, const MarkerModel& marker, const GrayFrame& frame,
                             const cv::Matx33d& guess) {
    const cv::Mat& image = pass.halfSize ? frame.half : frame.full;
    const double scale = pass.halfSize ? 0.5 : 1;
    const cv::Matx33d toImage = cv::Matx33d::diag({scale, scale, 1}) * guess;
    const double width = ApparentWidth(toImage);
    if (width == 0) return std::nullopt;

    Alignment result{.tried = 0};
    for (const cv::Point2f corner : marker.LevelFor(width).corners) {
        const cv::Point2f expected = Map(toImage, corner);
        const cv::Matx22d affine = LocalAffine(toImage, corner);
        if (!Patch::Fits(image, expected, pass.reach) || !(cv::determinant(affine) > 0)) continue;
        const std::optional<Patch> patch = Patch::Warp(marker, corner, affine);
        if (!patch) continue;
        const auto found = patch->Find(image, expected, pass.reach);
        if (found) result.pairs.Add(corner, *found / scale);
        // Where glare has burnt the picture out, a missing patch says nothing against the marker.
        if (!found && image.at<std::uint8_t>(expected) >= kBurntOut) continue;
        if (++result.tried == pass.patches) break;
    }
    if (result.pairs.Count() < kPromising.patches) return std::nullopt;
    const double tolerance = std::clamp(kUnevenness * width, pass.tolerance, double(pass.reach));
    const auto homography = FitHomography(result.pairs, tolerance / scale);
    if (!homography || ApparentWidth(*homography) == 0) return std::nullopt;
    result.homography = *homography;
    return result;
}

}  // namespace

std::optional<Alignment> Align(const MarkerModel& marker, const GrayFrame& frame, const cv::Matx33d& guess) {
    std::optional<Alignment> coarse;
    if (SuitsCoarse(marker, guess)) coarse = Run(kCoarse, marker, frame, guess);
    if (!Has(coarse, kToKeep)) coarse.reset();
    std::optional<Alignment> fine = Run(kFine, marker, frame, coarse ? coarse->homography : guess);
    // In a blurred frame, or so close that the marker has no finer detail, the coarse result is the better.
    const bool fineHolds = Has(fine, kToKeep) && (!coarse || fine->Share() > 0.6 * coarse->Share());
    return fineHolds ? fine : coarse;
}

std::optional<Alignment> Verify(const MarkerModel& marker, const GrayFrame& frame, const cv::Matx33d& guess) {
    // Each round finds patches further from where the guess held.
    std::optional<Alignment> rough;
    for (int round = 0; round < 4 && !(rough && rough->Share() > 0.7); ++round) {
        const cv::Matx33d sofar = rough ? rough->homography : guess;
        auto next = Run(SuitsCoarse(marker, sofar) ? kWideCoarse : kWideFine, marker, frame, sofar);
        if (!Has(next, kPromising) || (rough && next->Share() <= rough->Share())) break;
        rough = std::move(next);
    }
    if (!rough) return std::nullopt;
    std::optional<Alignment> exact = Align(marker, frame, rough->homography);
    return Has(exact, kToFind) ? exact : std::nullopt;
}

}  // namespace quor::vision
