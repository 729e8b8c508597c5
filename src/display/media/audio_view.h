#pragma once

#include <string>

#include "platform/engine/audio_source.h"

namespace quor {

// Plays the sound of an audio pack.
class AudioView final : public Component {
public:
    // Plays the file as soon as it is loaded. Throws FileNotFoundError. A file that is damaged or
    // no sound is logged and plays nothing.
    void Show(const std::string& filePath);
    void Play() { audioSource->Play(); }
    // Stops the sound and destroys this component.
    void CleanUp();

    // For a pack that is all there is to see; a sound that goes with other content stays unseen.
    void ShowControls();

    Handle<AudioSource> audioSource;
    Handle<GameObject> controls;

private:
    void OnDestroy() override { CleanUp(); }
    Task<> LoadAndPlay(std::string filePath);

    bool cleaned = false;
};

}  // namespace quor
