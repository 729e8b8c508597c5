#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/task.h"
#include "platform/device/sound_reader.h"

namespace quor {

// A sound that any number of audio sources can play at once.
class AudioClip {
public:
    using Opener = std::function<std::unique_ptr<SoundReader>()>;

    AudioClip(std::string name, double length, Opener opener)
        : name(std::move(name)), length(length), opener(std::move(opener)) {}

    // A generated clip of `samples` samples per channel. `data` holds the channels interleaved;
    // what it does not cover is silent. Throws OutOfRangeError unless the three numbers are positive.
    static std::shared_ptr<AudioClip> Create(std::string name, int samples, int channels, int frequency,
                                             std::vector<float> data = {});
    // A sound file, which is decoded as it plays. Fails with Error when it is damaged or no sound.
    static Task<std::shared_ptr<AudioClip>> Load(std::string path);

    // In seconds.
    double Length() const { return length; }
    std::unique_ptr<SoundReader> Open() const { return opener(); }

    std::string name;

private:
    double length;
    Opener opener;
};

}  // namespace quor
