/*
 * Keeps a list of known markers in step with an asynchronous source and raises an event when the
 * session sees one of them. The session drives it each frame: UpdateScanning starts or stops a
 * scan, AddWanted offers the models to look for, and Report brings back what was seen. `scanning`
 * is the state last announced, while `recognitionEnabled` is the wish, which takes effect at the
 * next UpdateScanning.
 */
#include "platform/ar/cloud_recognizer.h"

#include <algorithm>

#include "platform/ar/ar_session.h"
#include "platform/core/log.h"
#include "platform/engine/enabled_set.h"
#include "platform/engine/scene.h"

namespace quor {

void CloudRecognizer::Refresh() {
    // One load runs at a time; a call during a load is dropped, not queued.
    if (targetSource && loading.IsDone()) loading = LoadTargets();
}

void CloudRecognizer::SetRecognitionEnabled(bool value) {
    if (value && !recognitionEnabled) reported = nullptr;
    recognitionEnabled = value;
}

void CloudRecognizer::OnEnable() {
    scene().Shared<EnabledSet<CloudRecognizer>>().Add(*this);
}

void CloudRecognizer::OnDisable() {
    scene().Shared<EnabledSet<CloudRecognizer>>().Remove(*this);
    // Reset without raising onStateChanged. Once enabled again, the next UpdateScanning can begin
    // a new scan, which asks the source again.
    scanning = false;
    reported = nullptr;
}

Task<> CloudRecognizer::LoadTargets() {
    std::vector<CloudTarget> targets;
    try {
        targets = co_await targetSource();
    } catch (const std::exception& error) {
        LogErrorsOf([&] { (initialized ? onUpdateError : onInitError)(error.what()); });
        co_return;
    }
    // The object may have been destroyed during the wait, and its members must not be touched
    // then.
    if (IsDestroyed()) co_return;

    // The version is part of the identity: if marker "a" goes from version 1 to 2, its old entry
    // is erased below and the new picture loaded.
    const auto same = [](const Known& old, const CloudTarget& target) {
        return old.result.uniqueTargetId == target.uniqueTargetId &&
               old.pictureVersion == target.pictureVersion;
    };
    std::erase_if(known, [&](const Known& old) {
        return std::ranges::none_of(targets, [&](const CloudTarget& target) { return same(old, target); });
    });
    if (!std::exchange(initialized, true)) {
        LogErrorsOf([&] { onInitialized(ArSession::Of(scene()).objectTracker.targetFinder); });
    }
    for (const CloudTarget& target : targets) {
        // `known` is searched afresh for each target, so a marker listed twice is not loaded again
        // once it is in.
        if (std::ranges::none_of(known, [&](const Known& old) { return same(old, target); })) {
            co_await LoadTarget(target);
        }
    }
}

Task<> CloudRecognizer::LoadTarget(CloudTarget target) {
    try {
        std::string file = co_await target.loadPicture();
        PreparedImage image = ArSession::Of(scene()).images.Prepare(target.uniqueTargetId, std::move(file));
        known.push_back({{target.uniqueTargetId, std::move(image)}, target.pictureVersion});
    } catch (const std::exception& error) {
        LogError("Could not get the picture of the marker '{}': {}", target.uniqueTargetId, error.what());
    }
}

void CloudRecognizer::UpdateScanning(bool cameraStarted) {
    // Past this test the state is known to differ, so flipping it gives the wanted value.
    if (scanning == (recognitionEnabled && cameraStarted)) return;
    scanning = !scanning;
    if (scanning) Refresh();
    LogErrorsOf([&] { onStateChanged(scanning); });
}

void CloudRecognizer::AddWanted(ImageModels& wanted, bool wait) const {
    if (!scanning) return;
    for (const Known& target : known) {
        auto model = ModelOf(target.result.image, wait);
        // Another recognizer or an image target may have added the same model already.
        if (model && std::ranges::find(wanted, model) == wanted.end()) wanted.push_back(std::move(model));
    }
}

void CloudRecognizer::Report(const std::shared_ptr<const ImageModel>& seen) {
    // `reported` follows `seen` even when that is null, so a marker that leaves and returns is
    // reported again, while one that stays is not. A handler may have switched recognition off
    // since UpdateScanning, hence the second test.
    if (!scanning || !recognitionEnabled || std::exchange(reported, seen) == seen || !seen) return;
    const auto target =
        std::ranges::find(known, seen, [](const Known& each) { return ModelOf(each.result.image, false); });
    // The model may belong to another recognizer.
    if (target == known.end()) return;
    // A copy, since a handler may refresh the list.
    LogErrorsOf([&] { onNewSearchResult(TargetSearchResult(target->result)); });
}

}  // namespace quor
