/*
 * Links a VideoPlayer to its play button and progress bar. Awake finds or adds the player and
 * subscribes to its events, which are mostly logged; the prepared event also fits the object's
 * scale to the video. Update compares the button with the player every frame, so playback started
 * or stopped elsewhere shows up as well. Taps, Play and Pause set the button at once, without
 * waiting for that.
 */
#include "display/media/video_controller.h"

#include "platform/core/log.h"
#include "platform/widgets/button.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/image.h"

namespace quor {

void VideoController::Awake() {
    videoPlayer = gameObject().GetOrAddComponent<VideoPlayer>();
    videoPlayer->errorReceived.Add(*this, [this](const std::string& message) { HandleVideoError(message); });
    videoPlayer->started.Add(*this, [this] { HandleStartedEvent(); });
    videoPlayer->prepareCompleted.Add(*this, [this] { HandlePrepareCompleted(); });
    videoPlayer->seekCompleted.Add(*this, [this] { HandleSeekCompleted(); });
    videoPlayer->loopPointReached.Add(*this, [this] { HandleLoopPointReached(); });
    LogClipInfo();
}

void VideoController::LogClipInfo() const {
    // Awake calls this too, and a player that gets its video by url has no clip to describe.
    if (!videoPlayer || !videoPlayer->clip) return;
    const auto& [name, path, info] = *videoPlayer->clip;
    LogInfo("\nName: {}\nAudioTracks: {}\nFrames: {}\nFPS: {}\nHeight: {}\nWidth: {}\nLength: {}\nPath: {}",
            name, info.audioTrackCount, info.frameCount, info.frameRate, info.height, info.width, info.length,
            path);
}

void VideoController::Update() {
    ShowPlayButton(!videoPlayer->IsPlaying());
    const std::int64_t frameCount = videoPlayer->Info().frameCount;
    // The count can be 0, which must not become a divisor. Frame 150 of 600 fills a quarter of the
    // bar, and a paused video leaves the bar as it is.
    if (videoPlayer->IsPlaying() && frameCount != 0 && m_ProgressBar) {
        m_ProgressBar->fillAmount = float(videoPlayer->Frame()) / float(frameCount);
    }
}

void VideoController::ShowPlayButton(bool show) {
    // Update calls this every frame, so the walk through the children is kept for real changes.
    if (m_PlayButton->Enabled() == show) return;
    m_PlayButton->SetEnabled(show);
    for (Graphic* part : m_PlayButton->gameObject().GetComponentsInChildren<Graphic>(Inactive::Include)) {
        part->SetEnabled(show);
    }
}

void VideoController::OnPointerClick(const PointerEventData&) {
    // Read before the switch, because Play and Pause may change the answer.
    const bool wasPlaying = videoPlayer->IsPlaying();
    wasPlaying ? videoPlayer->Pause() : videoPlayer->Play();
    ShowPlayButton(wasPlaying);
}

void VideoController::Play() {
    // The player is only set in Awake; an earlier call does nothing.
    if (!videoPlayer) return;
    LogInfo("Play Video");
    videoPlayer->Play();
    audioSource->Play();
    ShowPlayButton(false);
}

void VideoController::Pause() {
    if (!videoPlayer) return;
    LogInfo("Pause Video");
    audioSource->Pause();
    videoPlayer->Pause();
    ShowPlayButton(true);
}

void VideoController::OnApplicationPause(bool paused) {
    LogInfo("Application paused: {}", paused);
    // Coming back to the application does not resume the video; that takes a tap or a call of
    // Play.
    if (paused) Pause();
}

void VideoController::HandleVideoError(const std::string& message) const {
    // Without a clip the url tells which video failed.
    LogError("Error: {}\nError Message: {}", videoPlayer->clip ? videoPlayer->clip->name : videoPlayer->url,
             message);
}

void VideoController::HandleStartedEvent() const {
    LogInfo("Started: {}", gameObject().name);
}

void VideoController::HandleSeekCompleted() const {
    LogInfo("Seek Completed: {}", gameObject().name);
}

void VideoController::HandleLoopPointReached() {
    LogInfo("Loop Point Reached: {}", gameObject().name);
    ShowPlayButton(true);
}

void VideoController::HandlePrepareCompleted() {
    // The size is read once preparation is complete. The casts keep the fraction: 1920 by 1080
    // gives 1.78 and not 1.
    const float aspect = float(videoPlayer->Info().width) / float(videoPlayer->Info().height);
    const Vector3 scale = transform().LocalScale();
    // For 1.78 a scale of (1, 1) becomes (1, 0.56), and the button's height is scaled by 1.78 to
    // cancel that. Both heights are worked out from x, which stays as it is, so one video after
    // another does not add up.
    if (scale.x / scale.y == aspect) return;
    transform().SetLocalScale({scale.x, scale.x / aspect, scale.z});
    // The button is stretched the other way, so that it stays round.
    Transform& button = m_PlayButton->transform();
    button.SetLocalScale({button.LocalScale().x, button.LocalScale().x * aspect, scale.z});
}

}  // namespace quor
