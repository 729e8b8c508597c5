#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ar/object_tracker.h"

namespace quor {

// One marker of the project's list.
struct CloudTarget {
    std::string uniqueTargetId;
    // Any text that changes when the picture does, such as its address.
    std::string pictureVersion;
    // Gives the bytes of a PNG or JPEG file. Asked once for each version; again later, if it fails.
    std::function<Task<std::string>()> loadPicture;
};

// Names the markers that the camera sees. It matches on the device, against the markers of its target
// source, while it is active and enabled and recognition is switched on. It starts switched off.
class CloudRecognizer final : public Component {
public:
    using TargetSource = std::function<Task<std::vector<CloudTarget>>()>;

    // The source is asked whenever scanning begins. When it fails, the markers known so far stay.
    void SetTargetSource(TargetSource source) { targetSource = std::move(source); }
    // Asks the source now, so that the first scan need not wait.
    void Refresh();

    // After switching on, a marker that is still in view is reported again.
    void SetRecognitionEnabled(bool value);
    bool RecognitionEnabled() const { return recognitionEnabled; }

    // The project's keys. Matching on the device sends them nowhere; never log them.
    std::string accessKey;
    std::string secretKey;

    // The first list of markers has arrived.
    Event<TargetFinder&> onInitialized;
    // The source failed, with this message: before the first list, and after it.
    Event<const std::string&> onInitError;
    Event<const std::string&> onUpdateError;
    // Whether it scans: recognition is on and the camera is started.
    Event<bool> onStateChanged;
    // Once each time a marker comes into view, unless an image target already tracks it.
    Event<const TargetSearchResult&> onNewSearchResult;

private:
    friend class ArSession;

    struct Known {
        TargetSearchResult result;
        std::string pictureVersion;
    };

    void OnEnable() override;
    void OnDisable() override;
    Task<> LoadTargets();
    Task<> LoadTarget(CloudTarget target);

    // The session's calls, once a frame.
    void UpdateScanning(bool cameraStarted);
    void AddWanted(ImageModels& wanted, bool wait) const;
    void Report(const std::shared_ptr<const ImageModel>& seen);

    TargetSource targetSource;
    Task<> loading;
    std::vector<Known> known;
    std::shared_ptr<const ImageModel> reported;
    bool initialized = false;
    bool recognitionEnabled = false;
    bool scanning = false;
};

}  // namespace quor
