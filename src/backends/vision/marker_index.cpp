/*
 * Finds which markers a frame may show by looking up its descriptors among those of all markers at
 * once. Search sorts the matches by marker, takes out groups that agree on one placement, and fits
 * a homography to the largest groups. The constructor ties each row of the forest to its marker
 * and feature, which works only because `rows` is filled in the order in which Together stacks the
 * descriptors.
 */
#include "backends/vision/marker_index.h"

#include <algorithm>

#include "backends/vision/descriptor_forest.h"
#include "backends/vision/homography.h"

namespace quor::vision {
namespace {

constexpr int kTrees = 2;
constexpr int kChecks = 32;
constexpr int kNeighbours = 4;
// Squared distances. There is no ratio test: the runner-up is mostly the same spot in another view.
constexpr float kMaxDistance = 330 * 330;
// Applied to squared distances, so about 1.16 times the plain distance.
constexpr float kNearlyAsGood = 1.35f;
// The fewest pairs that FitHomography accepts.
constexpr int kMinGroup = 3;
constexpr std::size_t kGroupsPerMarker = 2;
constexpr std::size_t kMaxCandidates = 8;
// Each seed is compared with every match, so this bounds the work for a marker with very many.
constexpr std::size_t kMaxSeeds = 150;

// Since features have size, direction and skew, one match already says where the whole marker would be.
struct Match {
    cv::Point2f onMarker;
    cv::Point2f pixel;
    cv::Matx22f toPixels;
    float distance;

    bool AgreesWith(const Match& other) const {
        const cv::Point2f offset = other.pixel - pixel;
        const cv::Point2f miss = toPixels * (other.onMarker - onMarker) - offset;
        // The prediction may be off by about a third of the distance between the two, plus some
        // pixels for close ones: at 100 pixels, by sqrt(1200 + 16), about 35. A match has no
        // offset from itself and passes.
        if (miss.dot(miss) > 0.12f * offset.dot(offset) + 16) return false;
        const cv::Matx22f change = other.toPixels - toPixels;
        // Size and direction must be alike as well. At equal size, a turn of up to about 31
        // degrees passes.
        return change.dot(change) < 0.3f * toPixels.dot(toPixels);
    }
};

// The matches that agree with `seed`, each spot counted once.
PointPairs GroupAround(const Match& seed, const std::vector<Match>& matches) {
    PointPairs group;
    for (const Match& match : matches) {
        if (!seed.AgreesWith(match)) continue;
        const auto sameSpot = [&](cv::Point2f pixel) {
            return (pixel - match.pixel).dot(pixel - match.pixel) < 4;
        };
        // Pixels less than 2 apart are one spot. As matches come best first, the best one stands
        // for it.
        if (std::ranges::none_of(group.pixels, sameSpot)) group.Add(match.onMarker, match.pixel);
    }
    return group;
}

// Takes the largest geometrically consistent group out of `matches`, which come best first.
PointPairs TakeLargestGroup(std::vector<Match>& matches) {
    if (matches.empty()) return {};
    Match best = matches[0];
    std::ptrdiff_t most = 0;
    for (std::size_t i = 0; i < std::min(matches.size(), kMaxSeeds); ++i) {
        const Match& seed = matches[i];
        const auto support =
            std::ranges::count_if(matches, [&](const Match& m) { return seed.AgreesWith(m); });
        // On a tie the earlier seed, which has the smaller distance, stays.
        if (support <= most) continue;
        most = support;
        best = seed;
    }
    PointPairs group = GroupAround(best, matches);
    // Runs after the group is built and also removes its duplicates, so that the next call finds a
    // different group. `best` is a copy and outlives the erasing.
    std::erase_if(matches, [&](const Match& match) { return best.AgreesWith(match); });
    return group;
}

// All the markers' descriptors in one matrix, in the order of their rows.
cv::Mat Together(const std::vector<std::shared_ptr<const MarkerModel>>& markers) {
    std::vector<cv::Mat> descriptors;
    for (const auto& marker : markers) descriptors.push_back(marker->features.descriptors);
    cv::Mat together;
    // vconcat does not take an empty list; without markers the matrix stays empty.
    if (!descriptors.empty()) cv::vconcat(descriptors, together);
    return together;
}

}  // namespace

// The forest is built from the member `markers`, which is declared before it and so is already
// filled.
MarkerIndex::MarkerIndex(std::vector<std::shared_ptr<const MarkerModel>> all)
    : markers(std::move(all)), forest(Together(markers), kTrees) {
    for (std::size_t i = 0; i < markers.size(); ++i) {
        // The pointers stay valid because `markers` shares ownership of the models.
        for (const Feature& feature : markers[i]->features.spots) rows.push_back({i, &feature});
    }
}

std::vector<Candidate> MarkerIndex::Search(const Features& frame) const {
    std::vector<std::vector<Match>> matches(markers.size());
    DescriptorForest::Search search(forest);
    for (std::size_t i = 0; i < frame.spots.size(); ++i) {
        const auto nearest = search.Nearest(frame.descriptors.ptr(int(i)), kNeighbours, kChecks);
        if (nearest.empty()) continue;
        // A best distance of 40000 lets others in up to 54000; one of 90000 would allow 121500 but
        // is held to kMaxDistance, 108900. The loop stops at the first row beyond the limit, which
        // counts on the nearest coming first.
        const float limit = std::min(kMaxDistance, float(nearest[0].distance) * kNearlyAsGood);
        for (const auto [row, distance] : nearest) {
            if (float(distance) > limit) break;
            const auto [marker, feature] = rows[row];
            // Undoing the feature's axes on the marker and applying those in the frame gives the
            // map from marker offsets to pixel offsets around this spot.
            matches[marker].push_back({feature->position, frame.spots[i].position,
                                       frame.spots[i].axes * feature->axes.inv(), float(distance)});
        }
    }

    std::vector<std::pair<std::size_t, PointPairs>> groups;
    for (std::size_t marker = 0; marker < markers.size(); ++marker) {
        std::ranges::stable_sort(matches[marker], {}, &Match::distance);
        for (std::size_t n = 0; n < kGroupsPerMarker; ++n) {
            PointPairs group = TakeLargestGroup(matches[marker]);
            if (group.Count() >= kMinGroup) groups.emplace_back(marker, std::move(group));
        }
    }
    // Groups of all markers compete here, so one marker can yield two candidates and another none.
    std::ranges::stable_sort(groups, std::greater(), [](const auto& group) { return group.second.Count(); });
    groups.resize(std::min(groups.size(), kMaxCandidates));

    std::vector<Candidate> candidates;
    for (auto& [marker, group] : groups) {
        if (const auto homography = FitHomography(group, 4)) candidates.push_back({marker, *homography});
    }
    return candidates;
}

}  // namespace quor::vision
