#include "backends/vision/feature_image_tracker.h"

#include <algorithm>

namespace quor::vision {
namespace {

constexpr double kSearchInterval = 0.2;  // seconds
// For this long a marker that went missing is looked for where it was, which is much cheaper than a search.
constexpr double kPatience = 0.1;
// When much less of a marker is recognised than before, for this long, it may have been swapped.
constexpr double kSuspiciousDrop = 0.7;
constexpr double kSuspiciousSeconds = 0.3;
// What a marker must gain on one that is wanted more.
constexpr double kClearLead = 0.04;

bool Holds(const ImageModels& models, const ImageModel* model) {
    return std::ranges::any_of(models, [&](const auto& held) { return held.get() == model; });
}

std::shared_ptr<const MarkerModel> AsMarker(const std::shared_ptr<const ImageModel>& model) {
    return std::static_pointer_cast<const MarkerModel>(model);
}

}  // namespace

std::optional<ImageSighting> FeatureImageTracker::Track(const CameraFrame& frame, const ImageModels& wanted) {
    if (follower && !Holds(wanted, follower->Marker().get())) follower.reset();
    if (!follower && !SearchIsDue(frame, wanted)) return std::nullopt;
    const GrayFrame gray(frame);
    if (gray.TooSmall()) return std::nullopt;

    if (follower) {
        follower->Follow(gray);
        if (!follower->Pose() && frame.time - lastSeen > kPatience) follower.reset();
    }
    if (!follower) {
        Search(gray, wanted);
        usualShare = 0;
        searchedInVain = follower ? CameraFrame{} : frame;
        searchedFor = wanted;
    }
    if (!follower || !follower->Pose()) return std::nullopt;
    lastSeen = frame.time;
    CheckIdentity(gray, frame.time, wanted);
    if (!follower->Pose()) return std::nullopt;
    return ImageSighting{follower->Marker(), *follower->Pose()};
}

bool FeatureImageTracker::SearchIsDue(const CameraFrame& frame, const ImageModels& wanted) const {
    if (wanted.empty()) return false;
    if (!searchedInVain || wanted != searchedFor) return true;
    return frame.picture != searchedInVain.picture && frame.time - searchedInVain.time >= kSearchInterval;
}

// One card of a series, laid on another, keeps enough of the shared artwork in place to be followed.
void FeatureImageTracker::CheckIdentity(const GrayFrame& frame, double time, const ImageModels& wanted) {
    if (follower->Share() >= kSuspiciousDrop * usualShare) {
        usualShare = std::max(usualShare, follower->Share());
        lastUsual = time;
    } else if (time - lastUsual > kSuspiciousSeconds) {
        if (wanted.size() > 1) Search(frame, wanted);
        usualShare = follower->Share();
    }
}

void FeatureImageTracker::Search(const GrayFrame& frame, const ImageModels& wanted) {
    Cover(wanted);
    const RecycledMemory::Round round(memory);
    // Markers of one series share much of their artwork, so every candidate is heard and the best taken.
    std::optional<Alignment> best;
    auto bestRank = wanted.end();
    for (const Candidate& candidate : index->Search(FrameFeatures(frame.full))) {
        const auto rank = std::ranges::find(wanted, indexed[candidate.marker]);
        if (rank == wanted.end() || rank == bestRank) continue;
        // A marker that is wanted less would need a share above 1 to take over: verifying it is wasted.
        if (best && rank > bestRank && best->Share() + kClearLead > 1) continue;
        std::optional<Alignment> found = Verify(*AsMarker(*rank), frame, candidate.homography);
        if (!found) continue;
        if (best && found->Share() - best->Share() < (rank < bestRank ? -kClearLead : kClearLead)) continue;
        best = std::move(found);
        bestRank = rank;
    }
    if (!best ||
        (follower && (follower->Marker() == *bestRank || best->Share() < follower->Share() + kClearLead)))
        return;
    follower.emplace(AsMarker(*bestRank), frame, *std::move(best));
}

// Markers are wanted and unwanted all the time, so the index is made anew only when it lacks one.
void FeatureImageTracker::Cover(const ImageModels& wanted) {
    if (std::ranges::all_of(wanted, [&](const auto& model) { return Holds(indexed, model.get()); })) return;
    std::vector<std::shared_ptr<const MarkerModel>> markers;
    for (const auto& model : wanted) markers.push_back(AsMarker(model));
    index = std::make_unique<MarkerIndex>(std::move(markers));
    indexed = wanted;
}

}  // namespace quor::vision
