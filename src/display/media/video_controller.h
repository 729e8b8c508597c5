#pragma once

#include <string>

#include "platform/engine/audio_source.h"
#include "platform/engine/video_player.h"
#include "platform/widgets/forward.h"
#include "platform/widgets/pointer_handlers.h"

namespace quor {

// The controls of the video player on its object: a tap plays or pauses, a button shows while it
// does not play, a bar shows how far it has come. It gives the object, a square, the video's shape
// by scaling it.
class VideoController final : public Component, public PointerClickHandler {
public:
    void Play();
    void Pause();
    void ShowPlayButton(bool show);
    void LogClipInfo() const;

    void OnPointerClick(const PointerEventData&) override;

    Handle<Button> m_PlayButton;  // on a child
    Handle<Image> m_ProgressBar;  // may be left out
    Handle<AudioSource> audioSource;

private:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void HandleVideoError(const std::string& message) const;
    void HandleStartedEvent() const;
    void HandlePrepareCompleted();
    void HandleSeekCompleted() const;
    void HandleLoopPointReached();

    Handle<VideoPlayer> videoPlayer;
};

}  // namespace quor
