/*
 * Makes clips from samples in memory or from a sound file. Each clip carries an opener that
 * creates a new reader per call. Readers of a generated clip share one constant block of samples
 * but keep their own positions, so they can play at the same time without disturbing each other.
 */
#include "platform/engine/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/core/completion.h"
#include "platform/core/errors.h"
#include "platform/device/media_decoder.h"
#include "platform/engine/engine.h"

namespace quor {
namespace {

struct GeneratedSound {
    std::size_t samples, channels;
    double frequency;
    std::vector<float> data;
};

// Converts to kSoundRate while reading. `position` counts samples of the source and may lie
// between two: at 24000 Hz it moves by 0.5 per output sample, so one second still gives 48000.
class GeneratedReader final : public SoundReader {
public:
    explicit GeneratedReader(std::shared_ptr<const GeneratedSound> sound) : sound(std::move(sound)) {}

    std::size_t Read(std::span<StereoSample> samples) override {
        std::size_t count = 0;
        for (; count < samples.size() && position < double(sound->samples); ++count) {
            // A mono sound goes to both sides; channels after the second are not heard.
            samples[count] = {Level(0), Level(sound->channels > 1 ? 1 : 0)};
            position += sound->frequency / kSoundRate;
        }
        return count;
    }

    // Past the end, the next Read returns 0.
    void Seek(double seconds) override { position = seconds * sound->frequency; }

private:
    float Level(std::size_t channel) const {
        const auto at = [&](std::size_t sample) {
            // An index beyond the data reads as silence, which covers short or empty data as well
            // as the neighbour after its last sample.
            const std::size_t index = sample * sound->channels + channel;
            return index < sound->data.size() ? sound->data[index] : 0.0f;
        };
        const auto before = static_cast<std::size_t>(position);
        return std::lerp(at(before), at(before + 1), float(position - double(before)));
    }

    std::shared_ptr<const GeneratedSound> sound;
    double position = 0;
};

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int samples, int channels, int frequency,
                                             std::vector<float> data) {
    // Checked before the numbers are used: a negative count would turn into a huge std::size_t,
    // and a frequency of 0 would spoil the length.
    if (std::min({samples, channels, frequency}) < 1) {
        throw OutOfRangeError("An audio clip needs samples, channels and a frequency");
    }
    const auto sound = std::make_shared<const GeneratedSound>(
        GeneratedSound{std::size_t(samples), std::size_t(channels), double(frequency), std::move(data)});
    return std::make_shared<AudioClip>(std::move(name), double(samples) / frequency,
                                       [sound] { return std::make_unique<GeneratedReader>(sound); });
}

Task<std::shared_ptr<AudioClip>> AudioClip::Load(std::string path) {
    const auto decoder = Engine::Current().device.Share<MediaDecoder>();
    // Measuring runs on a worker, so the calling thread is not held up by the file.
    const double length = co_await RunOnWorker([decoder, path] { return decoder->MeasureSoundFile(path); });
    // The name is the file's without folder and extension. The opener holds the decoder, which
    // therefore lives as long as the clip.
    co_return std::make_shared<AudioClip>(std::filesystem::path(path).stem(), length,
                                          [decoder, path] { return decoder->OpenSound(path); });
}

}  // namespace quor
