#pragma once

#include "platform/engine/audio_source.h"
#include "platform/widgets/forward.h"

namespace quor {

// Keeps a play button, a progress bar and two times in step with an audio source.
class AudioControls final : public Component {
public:
    void TogglePlayback();

    Handle<AudioSource> source;
    Handle<GameObject> card;  // shown while there is a clip
    Handle<Icon> playIcon;
    Handle<Image> progressBar;
    Handle<Text> elapsedLabel, lengthLabel;

private:
    void Update() override;
};

}  // namespace quor
