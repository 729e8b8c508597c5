/*
 * Registers the actions that play, pause, stop or set the time of animations, sounds and videos.
 * Each family is a table of commands that pair a module name with a function and, for some, with
 * the id of a number input. When it runs, a module pulls its medium, logs and stops if that is
 * missing, pulls its number if it declares one and calls the function. Sounds and videos share a
 * class template, while animations have their own class because a clip must first be found by
 * name.
 */
#include <optional>

#include <fmt/format.h>

#include "behaviour/actions/actions.h"
#include "behaviour/module_family.h"
#include "behaviour/references/game_object_reference.h"
#include "behaviour/workflow_behaviour.h"
#include "platform/engine/animation.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/game_object.h"
#include "platform/engine/video_player.h"

namespace quor::behaviour {
namespace {

// What one action does to a medium, with the number from its input `numberID` if it has one.
template <class Medium>
struct Command {
    std::string_view name;
    // Lambdas without captures convert to this plain pointer, which lets the tables be constexpr.
    // The number is 0 for a command without a numberID.
    void (*apply)(Medium&, float number);
    std::string_view numberID = {};
};

using OptionalNumber = std::optional<In<float>>;

// Gives an empty optional for a command without a number, so its module declares no such input.
// std::in_place builds the input directly inside the optional, and the returned value becomes the
// member itself, so the input is neither copied nor moved.
OptionalNumber DeclareNumber(BaseBehaviour* module, std::string_view id) {
    return id.empty() ? OptionalNumber() : OptionalNumber(std::in_place, module, id);
}

// Bundles what the animation commands need, as pausing acts on the state but stopping on the
// component. Both members are references, so a Clip is meant to last for one call of apply.
struct Clip {
    Animation& animation;
    AnimationState& state;
};

void PlayClip(Clip& clip, float speed) {
    // Set on every start, which also undoes a pause, since pausing leaves the speed at 0.
    clip.state.speed = speed;
    clip.animation.Play(clip.state.clip->name);
}

constexpr Command<Clip> kAnimationCommands[] = {
    {"Actions.AnimationPause", [](Clip& clip, float) { clip.state.speed = 0; }},
    {"Actions.AnimationPlay", PlayClip, "speed"},
    {"Actions.AnimationSetTime", [](Clip& clip, float time) { clip.state.time = time; }, "time"},
    {"Actions.AnimationStop", [](Clip& clip, float) { clip.animation.Stop(clip.state.clip->name); }},
};

class AnimationAction : public Action {
protected:
    explicit AnimationAction(const Command<Clip>& command)
        : command(command), number(DeclareNumber(this, command.numberID)) {}

private:
    Task<> Perform() override {
        // Both inputs are pulled before either is checked, so the clip name is evaluated even when
        // the object is missing.
        const auto reference = co_await gameObject;
        const auto name = co_await clipName;
        if (!reference) co_return LogErrorToFile("No gameobject was provided");
        const Handle<Animation> animation = reference->GetGameObject().GetComponent<Animation>();
        if (!animation) co_return LogErrorToFile("GameObject hast no Animation component");
        // A missing name and an unknown one end the same way; the missing one is logged as ''.
        if (!name || !animation->Find(*name)) {
            co_return LogErrorToFile(fmt::format("GameObject {} has no animation with name '{}'",
                                                 animation->gameObject().name, name.value_or("")));
        }
        float amount = 0;
        // Pulled last, so the graph behind this input is not run when the object or the clip is
        // missing.
        if (number) amount = co_await *number;
        // The state is looked up again because the pull above may suspend, and the clips may have
        // changed by the time it resumes.
        Clip clip{*animation, Require(animation->Find(*name))};
        command.apply(clip, amount);
    }

    const Command<Clip>& command;
    In<std::string> clipName{this, "animation"};
    OptionalNumber number;
    In<GameObjectReference> gameObject{this, "gameobject"};
};

constexpr Command<AudioSource> kAudioCommands[] = {
    {"Actions.AudioPause", [](AudioSource& audio, float) { audio.Pause(); }},
    {"Actions.AudioPlay", [](AudioSource& audio, float) { audio.Play(); }},
    {"Actions.AudioSetTime", [](AudioSource& audio, float time) { audio.SetTime(time); }, "time"},
    {"Actions.AudioStop", [](AudioSource& audio, float) { audio.Stop(); }},
};

constexpr Command<VideoPlayer> kVideoCommands[] = {
    {"Actions.VideoPause", [](VideoPlayer& video, float) { video.Pause(); }},
    {"Actions.VideoPlay", [](VideoPlayer& video, float) { video.Play(); }},
    {"Actions.VideoSetTime", [](VideoPlayer& video, float time) { video.SetTime(time); }, "time"},
    {"Actions.VideoStop", [](VideoPlayer& video, float) { video.Stop(); }},
};

template <class Player>
class PlayerAction : public Action {
protected:
    PlayerAction(const Command<Player>& command, std::string_view playerID, std::string_view missingMessage)
        : command(command),
          missingMessage(missingMessage),
          source(this, playerID),
          number(DeclareNumber(this, command.numberID)) {}

private:
    Task<> Perform() final {
        const Handle<Player> player = co_await source;
        if (!player) co_return LogErrorToFile(missingMessage);
        // Stays 0 for pause, play and stop, whose functions ignore it.
        float amount = 0;
        if (number) amount = co_await *number;
        command.apply(*player, amount);
    }

    const Command<Player>& command;
    // A view, not a copy: the derived types pass string literals, which last as long as the
    // program.
    std::string_view missingMessage;
    In<Player> source;
    OptionalNumber number;
};

struct AudioAction : PlayerAction<AudioSource> {
    explicit AudioAction(const Command<AudioSource>& command)
        : PlayerAction(command, "audio", "AudioSource was null") {}
};

struct VideoAction : PlayerAction<VideoPlayer> {
    explicit VideoAction(const Command<VideoPlayer>& command)
        : PlayerAction(command, "video", "Video player was null") {}
};

}  // namespace

void RegisterMediaActions() {
    RegisterFamily<AnimationAction, kAnimationCommands>();
    RegisterFamily<AudioAction, kAudioCommands>();
    RegisterFamily<VideoAction, kVideoCommands>();
}

}  // namespace quor::behaviour
