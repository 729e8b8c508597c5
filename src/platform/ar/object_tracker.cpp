/*
 * Turns loaded datasets and cloud search results into ImageTarget components. Load fills a data
 * set and ActivateDataSet empties it into new scene objects. EnableTracking remembers the targets
 * it assigns, so that ClearTrackables can later take their pictures away.
 */
#include "platform/ar/object_tracker.h"

#include "platform/ar/ar_session.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"

namespace quor {

bool DataSet::Load(const std::string& path) {
    images.clear();
    LogErrorsOf([&] { images = Engine::Current().device.Get<DatasetReader>().Read(path); });
    return !images.empty();
}

ImageTarget& TargetFinder::EnableTracking(const TargetSearchResult& result, GameObject& object) {
    auto& target = object.GetOrAddComponent<ImageTarget>();
    targets.emplace_back(target);
    target.Assign(result.uniqueTargetId, result.image);
    return target;
}

void TargetFinder::ClearTrackables() {
    for (const Handle<ImageTarget>& target : std::exchange(targets, {})) {
        // The empty picture ends the tracking while the name stays; targets that are gone are
        // skipped.
        if (target) target->Assign(target->TrackableName(), {});
    }
}

bool ObjectTracker::ActivateDataSet(DataSet& dataSet) {
    if (dataSet.images.empty()) return false;
    // Taking the images out leaves the data set empty, which is why a second activation returns
    // false.
    for (DatasetImage& image : std::exchange(dataSet.images, {})) {
        GameObject& object = session.scene().CreateObject(std::string(kNewObjectName));
        object.transform().SetLocalScale(Vector3(image.width));
        object.AddComponent<ImageTarget>().Assign(
            image.name, session.images.Prepare(image.name, std::move(image.pictureFile)));
    }
    return true;
}

bool ObjectTracker::Start() {
    running = true;
    return session.HasStarted();
}

}  // namespace quor
