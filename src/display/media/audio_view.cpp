/*
 * Checks for the file at once but loads it in a routine, so Show returns before the sound begins.
 */
#include "display/media/audio_view.h"

#include "display/media/file_not_found.h"
#include "platform/core/log.h"
#include "platform/engine/game_object.h"

namespace quor {

void AudioView::Show(const std::string& filePath) {
    LogInfo("Showing {}", gameObject().name);
    RequireFile(filePath);
    StartRoutine(LoadAndPlay(filePath));
}

Task<> AudioView::LoadAndPlay(std::string filePath) {
    auto clip = co_await AudioClip::Load(std::move(filePath));
    audioSource->SetClip(std::move(clip));
    Play();
}

void AudioView::CleanUp() {
    // Destroy leads to OnDestroy, which calls this again; the flag ends that circle, whichever of
    // the two comes first.
    if (std::exchange(cleaned, true)) return;
    LogInfo("Cleaning {}", gameObject().name);
    StopAllRoutines();
    if (audioSource) audioSource->Stop();
    Destroy();
}

void AudioView::ShowControls() {
    controls->SetActive(true);
}

}  // namespace quor
