#pragma once

#include <memory>
#include <optional>

#include "backends/vision/marker_follower.h"
#include "backends/vision/marker_index.h"
#include "backends/vision/recycled_memory.h"

namespace quor::vision {

// Searches until a marker is found, and then follows it for as long as it can.
class FeatureImageTracker final : public ImageTracker {
public:
    std::optional<ImageSighting> Track(const CameraFrame& frame, const ImageModels& wanted) override;

private:
    bool SearchIsDue(const CameraFrame& frame, const ImageModels& wanted) const;
    void CheckIdentity(const GrayFrame& frame, double time, const ImageModels& wanted);
    void Search(const GrayFrame& frame, const ImageModels& wanted);
    void Cover(const ImageModels& wanted);

    RecycledMemory memory;
    ImageModels indexed;
    std::unique_ptr<MarkerIndex> index;

    std::optional<MarkerFollower> follower;
    double lastSeen = 0;
    double usualShare = 0;
    double lastUsual = 0;

    // The last search that found nothing.
    CameraFrame searchedInVain;
    ImageModels searchedFor;
};

}  // namespace quor::vision
