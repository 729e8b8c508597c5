#include "display/media/video_view.h"

#include "display/media/file_not_found.h"
#include "platform/core/log.h"
#include "platform/widgets/image.h"

namespace quor {

void VideoView::Awake() {
    rt = std::make_shared<Texture>(1, 1, Color::Black());
    rt->wrapU = rt->wrapV = TextureWrap::Clamp;
    rt->mipmaps = false;
    videoPlayer->targetTexture = rt;
    image->SetTexture(rt);
}

void VideoView::Show(const std::string& filePath) {
    LogInfo("Showing {}", gameObject().name);
    RequireFile(filePath);
    videoPlayer->Stop();
    videoPlayer->clip = nullptr;
    videoPlayer->url = filePath;
    videoPlayer->Prepare();
}

void VideoView::CleanUp() {
    LogInfo("Cleaning {}", gameObject().name);
    // The player and the image still hold the texture, so its pixels are what is let go.
    if (rt) rt->SetPixels(Bitmap(1, 1));
    if (videoPlayer) videoPlayer->Stop();
}

}  // namespace quor
