#pragma once

#include <memory>
#include <string>

#include "display/media/video_controller.h"

namespace quor {

// Shows the video of a video pack, which then waits for a tap or a graph to play it.
class VideoView final : public Component {
public:
    // Throws FileNotFoundError. A file that cannot be played is logged by the controller.
    void Show(const std::string& filePath);
    void Play() { videoController->Play(); }
    void CleanUp();

    Handle<VideoPlayer> videoPlayer;
    Handle<VideoController> videoController;
    Handle<Image> image;

private:
    void Awake() override;
    void OnDestroy() override { CleanUp(); }

    std::shared_ptr<Texture> rt;
};

}  // namespace quor
