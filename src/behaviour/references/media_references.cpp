/*
 * Holds sounds and videos that were resolved elsewhere, and gives a silent clip for a sound that
 * is known just by name.
 */
#include "behaviour/references/media_references.h"

#include "platform/core/errors.h"
#include "platform/engine/audio_clip.h"
#include "platform/engine/video_player.h"
#include "util/json/convert.h"

namespace quor::behaviour {

// `audio` is declared before `clip`, so the name is read while `resolved` still holds the clip.
// VideoReference depends on the same order.
AudioReference::AudioReference(std::shared_ptr<AudioClip> resolved, bool isFromAudioAssetPack)
    : audio(Require(resolved).name), clip(std::move(resolved)), fromAudioAssetPack(isFromAudioAssetPack) {}

void AudioReference::InitAudio(const BehaviourContainer&) {
    // 88200 samples in one channel at 44100 a second last two seconds. A clip given earlier is
    // dropped.
    clip = AudioClip::Create("MissingAudio", 88200, 1, 44100);
}

void AudioReference::Members(json::MemberTable& member) {
    member("audio", audio);
}

VideoReference::VideoReference(std::shared_ptr<VideoClip> resolved, bool isFromVideoAssetPack)
    : video(Require(resolved).name), clip(std::move(resolved)), fromVideoAssetPack(isFromVideoAssetPack) {}

void VideoReference::Members(json::MemberTable& member) {
    member("video", video);
}

}  // namespace quor::behaviour
