#pragma once

#include <cstddef>
#include <span>

namespace quor {

// All sound travels in this one form, whatever its file holds.
inline constexpr int kSoundRate = 48000;
struct StereoSample {
    float left = 0, right = 0;
};

// A sound from its beginning on. One thread at a time may use it; it throws Error on damaged data.
class SoundReader {
public:
    virtual ~SoundReader() = default;

    // Returns how many samples it wrote: fewer than asked for only at the end of the sound.
    virtual std::size_t Read(std::span<StereoSample> samples) = 0;
    virtual void Seek(double seconds) = 0;
};

}  // namespace quor
