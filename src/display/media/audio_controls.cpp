/*
 * Reads the audio source anew at each update and writes its state to the widgets, so playback may
 * be changed elsewhere without telling the controls.
 */
#include "display/media/audio_controls.h"

#include <fmt/core.h>

#include "platform/widgets/icon.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace quor {
namespace {

std::string MinutesAndSeconds(double time) {
    // The cap keeps a huge or infinite time within the range of long. 125.7 becomes 125 and is
    // shown as "2:05".
    const auto seconds = static_cast<long>(std::min(time, 1e9));
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace

void AudioControls::TogglePlayback() {
    source->IsPlaying() ? source->Pause() : source->Play();
}

void AudioControls::Update() {
    const AudioClip* clip = source->Clip().get();
    card->SetActive(clip != nullptr);
    if (!clip) return;
    playIcon->SetName(source->IsPlaying() ? "pause" : "play_arrow");
    // A clip of length 0 shows an empty bar instead of dividing by zero.
    progressBar->fillAmount = clip->Length() > 0 ? float(source->Time() / clip->Length()) : 0;
    elapsedLabel->SetText(MinutesAndSeconds(source->Time()));
    lengthLabel->SetText(MinutesAndSeconds(clip->Length()));
}

}  // namespace quor
