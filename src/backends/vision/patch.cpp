/*
 * Cuts a small square out of a marker as the camera should see it, and finds that square in a
 * frame. Warp resamples the marker through a local affine map, normalises the result and prepares
 * its slopes. Find first compares the patch with the frame at whole pixels, then Polish refines
 * the best place to a fraction of a pixel. Neither search checks the image's bounds, so Fits must
 * have agreed to the same place and reach beforehand.
 */
#include "backends/vision/patch.h"

#include <algorithm>
#include <span>

#include "backends/vision/homography.h"

namespace quor::vision {
namespace {

constexpr int kSide = Patch::kSide;
constexpr int kArea = kSide * kSide;
constexpr int kRimmed = kSide + 2;  // with a rim for the slopes
constexpr float kMinContrast = 3;   // standard deviation in grey levels
// Compared with determinant / trace of the Hessian, which lies between half the smaller eigenvalue
// and all of it.
constexpr float kMinCornerness = 0.012f;
// Lower than kMinScore, because a whole-pixel place can be half a pixel off and then correlates
// less well.
constexpr float kMinRoughScore = 0.55f;
constexpr float kMinScore = 0.7f;

// Outside the image, its edge goes on.
float Sample(const cv::Mat& image, cv::Point2f at) {
    // Stops short of the last column so that the pixel to the right exists too: with 100 columns,
    // x goes up to 98.99. The image must be at least 2 by 2.
    const float x = std::clamp(at.x, 0.f, float(image.cols) - 1.01f);
    const float y = std::clamp(at.y, 0.f, float(image.rows) - 1.01f);
    const float right = x - float(int(x));
    const float down = y - float(int(y));
    const std::uint8_t* top = image.ptr(int(y)) + int(x);
    const std::uint8_t* bottom = top + image.step;
    return (1 - down) * (top[0] + right * float(top[1] - top[0])) +
           down * (bottom[0] + right * float(bottom[1] - bottom[0]));
}

float Dot(std::span<const float, kArea> a, std::span<const float, kArea> b) {
#pragma clang fp reassociate(on)
    float sum = 0;
    for (int i = 0; i < kArea; ++i) sum += a[i] * b[i];
    return sum;
}

// Gives the pixels mean 0 and length 1. Returns their former length, or 0 when they are too even.
float Normalise(std::span<float, kArea> pixels) {
#pragma clang fp reassociate(on)
    float sum = 0;
    for (const float pixel : pixels) sum += pixel;
    for (float& pixel : pixels) pixel -= sum / kArea;
    const float length = std::sqrt(Dot(pixels, pixels));
    // The length is the standard deviation times sqrt(kArea), which is kSide. On a return of 0 the
    // pixels have lost their mean but are not scaled, so callers must not use them.
    if (length < kMinContrast * kSide) return 0;
    for (float& pixel : pixels) pixel *= 1 / length;
    return length;
}

// The longest and the shortest vector that the matrix makes of a unit vector.
struct Stretch {
    explicit Stretch(const cv::Matx22d& m) {
        // The eigenvalues of m * m.t() are the squares of the stretches. For a matrix with 3 and 1
        // on its diagonal, mean is 5 and spread 4, which gives 3 and 1.
        const cv::Matx22d square = m * m.t();
        const double mean = (square(0, 0) + square(1, 1)) / 2;
        const double spread = std::hypot(square(0, 0) - mean, square(0, 1));
        const double angle = std::atan2(square(0, 1), square(0, 0) - mean) / 2;
        longest = std::sqrt(mean + spread);
        // Rounding can push the difference slightly below 0 when the matrix is nearly flat.
        shortest = std::sqrt(std::max(0.0, mean - spread));
        direction = cv::Point2d(std::cos(angle), std::sin(angle));
    }
    double longest;
    double shortest;
    cv::Point2f direction;  // of the longest
};

}  // namespace

std::optional<Patch> Patch::Warp(const MarkerModel& marker, cv::Point2f spot, const cv::Matx22d& toPixels) {
    const cv::Matx22d toMarker = toPixels.inv();
    const double inner = kRadius - 0.5;
    // The absolute values add up to how far the tilted square reaches from the spot along each
    // marker axis. A patch that would cross the picture's edge is refused, and so is NaN.
    if (!(std::abs(spot.x) + inner * (std::abs(toMarker(0, 0)) + std::abs(toMarker(0, 1))) < 0.5 &&
          std::abs(spot.y) + inner * (std::abs(toMarker(1, 0)) + std::abs(toMarker(1, 1))) <
              marker.height / 2)) {
        return std::nullopt;
    }

    // At a slant, a pixel covers a long strip of the marker: several samples along it are averaged.
    const Stretch footprint(toMarker);
    // The level suits the finer direction, so no detail is lost there. If a pixel covers 0.005 by
    // 0.015 of the marker's width, this asks for a width of 200.
    const MarkerModel::Level& level = marker.LevelFor(1 / footprint.shortest);
    if (std::min(level.image.cols, level.image.rows) < 2) return std::nullopt;
    // The marker is 1 wide, so multiplying by the columns gives level pixels. On a level 212 wide,
    // 0.015 is 3.18 pixels, hence three samples 1.06 apart.
    const float strip = float(footprint.longest * level.image.cols);
    const int samples = std::clamp(cvRound(strip), 1, 4);
    const cv::Point2f sampleStep = footprint.direction * (strip / float(samples));
    // From an offset in camera pixels, through the marker, to one in pixels of the level.
    const cv::Matx22f steps = level.toPixels.get_minor<2, 2>(0, 0) * toMarker;
    const cv::Point2f centre = Map(level.toPixels, spot);

    float rimmed[kRimmed][kRimmed] = {};
    for (int s = 0; s < samples; ++s) {
        // The samples lie evenly around the centre: three of them at -1, 0 and 1 steps.
        const cv::Point2f origin = centre + sampleStep * (float(s) - float(samples - 1) / 2);
        for (int y = 0; y < kRimmed; ++y) {
            for (int x = 0; x < kRimmed; ++x) {
                const cv::Point2f offset(float(x - kRadius - 1), float(y - kRadius - 1));
                rimmed[y][x] += Sample(level.image, origin + steps * offset) * (1 / float(samples));
            }
        }
    }

    Patch patch;
    // The rim stays out of the patch and serves only the slopes at its border.
    for (int y = 0; y < kSide; ++y) std::copy_n(&rimmed[y + 1][1], kSide, &patch.values[y * kSide]);
    const float length = Normalise(patch.values);
    if (length == 0) return std::nullopt;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Central differences of the raw pixels, divided by the length that normalised the
            // values, so that both have the same scale.
            patch.slopeX[y * kSide + x] = (rimmed[y + 1][x + 2] - rimmed[y + 1][x]) * (0.5f / length);
            patch.slopeY[y * kSide + x] = (rimmed[y + 2][x + 1] - rimmed[y][x + 1]) * (0.5f / length);
        }
    }
    const float mixed = Dot(patch.slopeX, patch.slopeY);
    const cv::Matx22f hessian(Dot(patch.slopeX, patch.slopeX), mixed, mixed, Dot(patch.slopeY, patch.slopeY));
    // Stripes have slopes in one direction only, which makes the determinant 0: such a patch could
    // slide along them unnoticed.
    if (!(cv::determinant(hessian) > kMinCornerness * cv::trace(hessian))) return std::nullopt;
    // The slopes belong to the patch and not to the frame, so one inverse serves all steps of
    // Polish.
    patch.inverseHessian = hessian.inv();
    return patch;
}

bool Patch::Fits(const cv::Mat& image, cv::Point2f around, int reach) {
    // One pixel more than the search itself covers, because Polish may drift by almost a pixel and
    // reads the next row and column.
    const float margin = float(kRadius + reach + 1);
    return around.x >= margin && around.y >= margin && around.x < float(image.cols - 1) - margin &&
           around.y < float(image.rows - 1) - margin;
}

std::optional<cv::Point2f> Patch::Find(const cv::Mat& image, cv::Point2f around, int reach) const {
    // Only places that correlate positively can raise this. If none does, `best` is meaningless,
    // but the score of 0 ends the search here.
    float score = 0;
    const cv::Point best = BestWholePixel(image, around, reach, score);
    return score < kMinRoughScore ? std::nullopt : Polish(image, best);
}

cv::Point Patch::BestWholePixel(const cv::Mat& image, cv::Point centre, int reach, float& score) const {
    // Eight neighbouring places are scored at once, which is what vector code needs.
    constexpr int kLanes = 8;
    constexpr int kRows = 2 * kMaxReach + kSide;
    // Has room for two runs of kLanes places, so `reach` can be 7 at most, and no more than
    // kMaxReach.
    float window[kRows][2 * kLanes + kSide] = {};
    const int places = 2 * reach + 1;
    const cv::Point corner = centre - cv::Point(kRadius + reach, kRadius + reach);
    // Any constant may be taken off, since the patch has mean 0 and the spread ignores it. Smaller
    // numbers lose less precision in the squares below.
    const float level = image.at<std::uint8_t>(centre);
    for (int y = 0; y < places + kSide - 1; ++y) {
        const std::uint8_t* row = image.ptr(corner.y + y) + corner.x;
        for (int x = 0; x < places + kSide - 1; ++x) window[y][x] = row[x] - level;
    }

    cv::Point best;
    // With a reach of 5 there are 11 places: the second run has 3 real lanes, and the other 5 read
    // zeros or columns beyond the last place and are skipped when scores are compared.
    for (int left = 0; left < places; left += kLanes) {
        // Running totals, row by row, of what a patch's width covers.
        float sums[kRows + 1][kLanes] = {};
        float squares[kRows + 1][kLanes] = {};
        for (int y = 0; y < places + kSide - 1; ++y) {
            for (int lane = 0; lane < kLanes; ++lane) {
                float sum = sums[y][lane], square = squares[y][lane];
                for (int x = 0; x < kSide; ++x) {
                    const float pixel = window[y][left + lane + x];
                    sum += pixel;
                    square += pixel * pixel;
                }
                sums[y + 1][lane] = sum;
                squares[y + 1][lane] = square;
            }
        }
        for (int top = 0; top < places; ++top) {
            float products[kLanes] = {};
            for (int y = 0; y < kSide; ++y) {
                for (int x = 0; x < kSide; ++x) {
                    const float* pixels = &window[top + y][left + x];
                    for (int lane = 0; lane < kLanes; ++lane)
                        products[lane] += values[y * kSide + x] * pixels[lane];
                }
            }
            for (int lane = 0; lane < std::min(kLanes, places - left); ++lane) {
                // The difference of two running totals covers just the kSide rows from `top` on,
                // without adding them up again for each place.
                const float sum = sums[top + kSide][lane] - sums[top][lane];
                const float spread = squares[top + kSide][lane] - squares[top][lane] - sum * sum / kArea;
                // The patch already has length 1, so only the window's length is divided out. Its
                // floor, a deviation of one grey level, avoids dividing by 0 and keeps faint noise
                // from scoring high.
                const float correlation = products[lane] / std::sqrt(std::max(spread, float(kArea)));
                if (correlation <= score) continue;
                score = correlation;
                best = centre + cv::Point(left + lane - reach, top - reach);
            }
        }
    }
    return best;
}

// Gauss-Newton steps on the difference between the patch and the normalised image.
std::optional<cv::Point2f> Patch::Polish(const cv::Mat& image, cv::Point start) const {
    cv::Point2f at = start;
    float score = 0;
    for (int step = 0; step < 5; ++step) {
        const float right = at.x - std::floor(at.x);
        const float down = at.y - std::floor(at.y);
        Pixels seen;
        for (int y = 0; y < kSide; ++y) {
            // The cast equals the floor above only for coordinates that are not negative, which
            // the margin in Fits ensures.
            const std::uint8_t* top = image.ptr(int(at.y) - kRadius + y) + int(at.x) - kRadius;
            const std::uint8_t* bottom = top + image.step;
            for (int x = 0; x < kSide; ++x) {
                seen[y * kSide + x] = (1 - down) * ((1 - right) * top[x] + right * top[x + 1]) +
                                      down * ((1 - right) * bottom[x] + right * bottom[x + 1]);
            }
        }
        if (Normalise(seen) == 0) return std::nullopt;
        score = Dot(seen, values);
        // Takes out the part that matches the patch; what remains is due to displacement, noise or
        // cover, not to contrast.
        for (int i = 0; i < kArea; ++i) seen[i] -= score * values[i];
        const cv::Point2f move = inverseHessian * cv::Point2f(Dot(slopeX, seen), Dot(slopeY, seen));
        // Where `at` lies slightly beyond the true place, the image differs from the patch by
        // slopes times that excess. `move` estimates the excess, so it is subtracted.
        at -= move;
        // Keeps the next round's reads inside the margin that Fits allowed for, and stops NaN
        // before it becomes a pointer offset.
        if (!(std::abs(at.x - float(start.x)) < 1 && std::abs(at.y - float(start.y)) < 1))
            return std::nullopt;
        // A move shorter than 0.02 pixels. The score was taken just before this last move.
        if (move.dot(move) < 0.0004f) break;
    }
    return score < kMinScore ? std::nullopt : std::optional(at);
}

}  // namespace quor::vision
