#pragma once

#include <string>

#include "platform/ar/trackable.h"

namespace quor {

// Reports when the dataset target on its object comes into view and when it is lost.
class DatasetTrackableEventHandler final : public Component {
public:
    // With the target's name in its dataset, and its object.
    Event<const std::string&, GameObject&> OnFound;
    Event<> OnLost;

private:
    void Start() override;
    void OnTrackableStateChanged(const Trackable& trackable, TrackableStatus status);
};

}  // namespace quor
