#pragma once

#include <functional>
#include <string>

#include "platform/ar/image_library.h"
#include "platform/core/event.h"
#include "platform/engine/component.h"

namespace quor {

// The session itself reports only NoPose and Tracked.
enum class TrackableStatus { NoPose, Limited, Detected, Tracked, ExtendedTracked };

constexpr bool IsFound(TrackableStatus status) {
    return status >= TrackableStatus::Detected;
}

// Something in the real world that content hangs on. While it has no pose, nothing under its object
// is drawn or hit.
class Trackable : public Component {
public:
    using StateHandler = std::function<void(TrackableStatus previous, TrackableStatus current)>;

    const std::string& TrackableName() const { return trackableName; }
    TrackableStatus Status() const { return status; }

    // The handler hears of changes while `owner` lives, and at once of a pose that is already there.
    // Its error is logged.
    HandlerId RegisterStateHandler(Object& owner, StateHandler handler);
    void UnregisterStateHandler(HandlerId handler) { stateChanged.Remove(handler); }

protected:
    explicit Trackable(std::string name) : trackableName(std::move(name)) {}
    void SetTracked(bool tracked);

    std::string trackableName;

private:
    void OnAdded() override;

    TrackableStatus status = TrackableStatus::NoPose;
    Event<TrackableStatus, TrackableStatus> stateChanged;
};

// A printed marker. The camera moves around it: it lies face up in its object's x-z plane with its top
// edge towards z, and is as wide as the object's x scale. A dataset or the target finder gives it its
// picture; it is tracked only while it is active and enabled.
class ImageTarget final : public Trackable {
public:
    ImageTarget() : Trackable({}) {}

private:
    friend class ArSession;
    friend class ObjectTracker;
    friend class TargetFinder;

    // An empty picture ends the tracking.
    void Assign(std::string name, PreparedImage picture);
    void OnEnable() override;
    void OnDisable() override;

    PreparedImage image;
};

// A place on the ground, in metres, that a plane finder chooses. It has a pose from then on, while the
// ground is followed; switching it or the camera off forgets the place.
class Anchor final : public Trackable {
public:
    Anchor() : Trackable("Anchor") {}

private:
    friend class ArSession;
    friend class PlaneFinder;

    void OnEnable() override;
    void OnDisable() override;

    bool placed = false;
};

}  // namespace quor
