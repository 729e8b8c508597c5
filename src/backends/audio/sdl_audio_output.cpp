/*
 * Plays the mixer's output through SDL, whose audio thread calls FillCard whenever the card wants
 * more. The first voice asked for opens the card, and if that fails, this and later requests get
 * null.
 */
#include "backends/audio/sdl_audio_output.h"

#include <SDL.h>

#include <utility>

#include "platform/core/log.h"

namespace quor {
namespace {

constexpr int kSamplesPerCall = 1024;

void FillCard(void* mixer, Uint8* bytes, int size) {
    // The size is in bytes: 1024 samples of two floats arrive as 8192.
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<StereoSample*>(bytes), size / sizeof(StereoSample)});
}

}  // namespace

SdlAudioOutput::~SdlAudioOutput() {
    if (!card) return;
    // Closing ends the callbacks, so it must come before the mixer is destroyed.
    SDL_CloseAudioDevice(card);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<Voice> SdlAudioOutput::CreateVoice(std::unique_ptr<SoundReader> sound) {
    // Set before the attempt, so a failed opening is not repeated.
    if (!std::exchange(tried, true)) OpenCard();
    return card ? mixer.CreateVoice(std::move(sound)) : nullptr;
}

void SdlAudioOutput::OpenCard() {
    const SDL_AudioSpec wanted{.freq = kSoundRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = kSamplesPerCall,
                               .callback = FillCard,
                               .userdata = &mixer};
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // With no changes allowed, SDL converts for the card and the callback keeps to the wanted
    // format.
    if (started) card = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    // SDL opens devices paused, so this starts the callbacks.
    if (card) return SDL_PauseAudioDevice(card, 0);
    LogWarning("No sound card could be opened, so playback is silent: {}", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace quor
