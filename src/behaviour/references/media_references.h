#pragma once

#include <memory>
#include <string>
#include <utility>

#include "behaviour/forward.h"
#include "util/json/forward.h"

namespace quor {

class AudioClip;
struct VideoClip;

namespace behaviour {

// A sound by name. Content holds no named sounds, so resolving one always gives two seconds of silence.
class AudioReference {
public:
    AudioReference() = default;
    explicit AudioReference(std::string name) : audio(std::move(name)) {}
    explicit AudioReference(std::shared_ptr<AudioClip> resolved, bool isFromAudioAssetPack = false);

    const std::string& Name() const { return audio; }
    bool IsFromAudioAssetPack() const { return fromAudioAssetPack; }
    void InitAudio(const BehaviourContainer& container);
    const std::shared_ptr<AudioClip>& GetAudio() const { return clip; }

    void Members(json::MemberTable& member);

private:
    std::string audio;
    std::shared_ptr<AudioClip> clip;
    bool fromAudioAssetPack = false;
};

// A video by name. Content holds no named videos, so resolving one always gives none.
class VideoReference {
public:
    VideoReference() = default;
    explicit VideoReference(std::string name) : video(std::move(name)) {}
    explicit VideoReference(std::shared_ptr<VideoClip> resolved, bool isFromVideoAssetPack = false);

    const std::string& Name() const { return video; }
    bool IsFromVideoAssetPack() const { return fromVideoAssetPack; }
    void InitVideo(const BehaviourContainer&) { clip = nullptr; }
    const std::shared_ptr<VideoClip>& GetVideo() const { return clip; }

    void Members(json::MemberTable& member);

private:
    std::string video;
    std::shared_ptr<VideoClip> clip;
    bool fromVideoAssetPack = false;
};

}  // namespace behaviour
}  // namespace quor
