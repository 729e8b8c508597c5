#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ar/trackable.h"
#include "platform/device/dataset_reader.h"

namespace quor {

class ArSession;

// The targets of one dataset file pair, read but not yet tracked.
class DataSet {
public:
    // Takes the path of the description file. False, with the reason logged, for an unusable dataset.
    bool Load(const std::string& path);

private:
    friend class ObjectTracker;

    std::vector<DatasetImage> images;
};

struct TargetSearchResult {
    std::string uniqueTargetId;
    PreparedImage image;
};

// Tracks what the cloud recogniser found.
class TargetFinder {
public:
    // The object's ImageTarget, which is added if need be, becomes the result's marker.
    ImageTarget& EnableTracking(const TargetSearchResult& result, GameObject& object);
    // Stops tracking all those targets; their objects stay.
    void ClearTrackables();

private:
    std::vector<Handle<ImageTarget>> targets;
};

// Tracks image targets, one at a time. It runs from the beginning.
class ObjectTracker {
public:
    // What the objects of a dataset's targets are called until someone renames them.
    static constexpr std::string_view kNewObjectName = "New Game Object";

    explicit ObjectTracker(ArSession& session) : session(session) {}

    // Makes a top-level object with an ImageTarget for each target, scaled to its width, and prepares the
    // pictures in the background. False for a dataset that is not loaded or was activated before.
    bool ActivateDataSet(DataSet& dataSet);

    // False when the session has not started.
    bool Start();
    // Stopping and starting within one frame loses nothing.
    void Stop() { running = false; }
    bool IsRunning() const { return running; }

    TargetFinder targetFinder;

private:
    ArSession& session;
    bool running = true;
};

}  // namespace quor
