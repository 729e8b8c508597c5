/*
 * Moves the playing clip's time on once a frame and writes the sampled values to the local
 * transforms of the targets. Play marks one state as playing and rewinds the others; LateUpdate
 * then advances it, poses the targets and, at the end of a clip that does not loop, rewinds it and
 * raises `finished`. The `playing` flags in `states` are all that links these steps.
 */
#include "platform/engine/animation.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/copy_map.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace quor {
namespace {

void Rewind(AnimationState& state) {
    state.playing = false;
    state.time = 0;
}

}  // namespace

AnimationState* Animation::Find(std::string_view clipName) {
    for (AnimationState& state : states) {
        if (state.clip->name == clipName) return &state;
    }
    return nullptr;
}

bool Animation::Play(std::string_view clipName) {
    AnimationState* chosen = Find(clipName);
    if (!chosen) return false;
    for (AnimationState& state : states) {
        if (&state != chosen && state.playing) Rewind(state);
    }
    // At time 0 a backwards clip is already at its end and would finish at once, so it starts from
    // the far end: at speed -1, a clip of 2 seconds starts at 2.
    if (!chosen->playing && chosen->speed < 0 && chosen->time == 0) chosen->time = chosen->clip->Length();
    chosen->playing = true;
    return true;
}

void Animation::Stop(std::string_view clipName) {
    if (AnimationState* state = Find(clipName)) Rewind(*state);
}

bool Animation::IsPlaying() const {
    return std::any_of(states.begin(), states.end(),
                       [](const AnimationState& state) { return state.playing; });
}

void Animation::OnEnable() {
    if (playAutomatically && !states.empty() && !IsPlaying()) Play(states.front().clip->name);
}

void Animation::LateUpdate() {
    const auto state =
        std::find_if(states.begin(), states.end(), [](const AnimationState& one) { return one.playing; });
    if (state == states.end()) return;

    // Keeps the clip and its name alive through the event below, even if a handler replaces the
    // states.
    const std::shared_ptr<const AnimationClip> clip = state->clip;
    const float length = clip->Length();
    float time = state->time + state->speed * Engine::Current().DeltaTime();
    // Rounding down wraps in both directions: with a length of 2, 2.5 becomes 0.5 and -0.5 becomes
    // 1.5.
    if (state->loop && length > 0) time -= length * std::floor(time / length);
    // An infinite or NaN time would never recover by adding to it, so it falls back to 0.
    state->time = std::isfinite(time) ? time : 0;
    // Posing comes before the check for the end, so the last pose is shown. Time may overshoot, as
    // Sample holds the outermost keys.
    Pose(*clip, state->time);

    const bool atEnd = state->speed > 0 ? state->time >= length : state->speed < 0 && state->time <= 0;
    if (state->loop || !atEnd) return;
    // Rewinding first lets a handler play the same clip again. `state` must not be used after the
    // event, since a handler may change the vector.
    Rewind(*state);
    finished(clip->name);
}

void Animation::Pose(const AnimationClip& clip, float time) const {
    for (const AnimationTrack& track : clip.tracks) {
        // A track whose target is out of range or gone is skipped; the others still move.
        const GameObject* target = track.target < targets.size() ? targets[track.target].Get() : nullptr;
        if (!target) continue;
        const Vector4 value = track.Sample(time);
        switch (track.property) {
            case AnimationTrack::Property::Position:
                target->transform().SetLocalPosition(value);
                break;
            case AnimationTrack::Property::Rotation:
                // The quaternion takes w first, while tracks store it last.
                target->transform().SetLocalRotation({value.w, value.x, value.y, value.z});
                break;
            case AnimationTrack::Property::Scale:
                target->transform().SetLocalScale(value);
                break;
        }
    }
}

void Animation::Relink(const CopyMap& copies) {
    for (Handle<GameObject>& target : targets) copies.Relink(target);
}

}  // namespace quor
