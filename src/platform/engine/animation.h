#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/engine/animation_clip.h"
#include "platform/engine/component.h"

namespace quor {

struct AnimationState {
    std::shared_ptr<const AnimationClip> clip;
    float time = 0;   // seconds
    float speed = 1;  // 0 holds the pose, below 0 runs backwards
    bool loop = false;
    bool playing = false;
};

// Plays one clip at a time on the transforms of its targets.
class Animation final : public Component {
public:
    // Null when no clip has that name.
    AnimationState* Find(std::string_view clipName);
    // Plays the clip on from its current time and stops the others; false when there is none.
    bool Play(std::string_view clipName);
    // Stopping rewinds the clip and leaves the objects as they are.
    void Stop(std::string_view clipName);
    bool IsPlaying() const;

    std::vector<Handle<GameObject>> targets;
    std::vector<AnimationState> states;
    // Plays the first clip whenever the component is enabled.
    bool playAutomatically = false;
    // A clip that does not loop has reached its end; with its name.
    Event<const std::string&> finished;

private:
    void OnEnable() override;
    void LateUpdate() override;
    void Pose(const AnimationClip& clip, float time) const;
    std::shared_ptr<Component> Clone() const override { return CopyOf(*this); }
    void Relink(const CopyMap& copies) override;
};

}  // namespace quor
