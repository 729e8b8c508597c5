/*
 * Turns the animations of a parsed bundle into clips whose tracks address nodes by their place in
 * the model. ReadAnimations filters the channels and hands each one that remains to ReadTrack,
 * which decodes key times and values through the document and mirrors positions and rotations into
 * the engine's handedness. The hierarchy has to be complete before this runs, because a channel
 * whose node has no entry in `places` is dropped.
 */
#include "backends/gltf/animation_reader.h"

#include <algorithm>
#include <optional>

#include "backends/gltf/document.h"
#include "backends/gltf/handedness.h"

namespace quor::gltf {
namespace {

using Property = AnimationTrack::Property;
using Interpolation = AnimationTrack::Interpolation;

// Any other path, such as the "weights" of morph targets, gives nothing, and the caller skips the
// channel.
std::optional<Property> PropertyOf(const std::string& path) {
    if (path == "translation") return Property::Position;
    if (path == "rotation") return Property::Rotation;
    return path == "scale" ? std::optional(Property::Scale) : std::nullopt;
}

// Only an explicit boolean false counts. An absent key, a 0 or the text "false" leaves the feature
// on.
bool IsSwitchedOff(const tinygltf::Value& extras, const char* key) {
    return extras.Has(key) && extras.Get(key).IsBool() && !extras.Get(key).Get<bool>();
}

AnimationTrack ReadTrack(Document& document, const tinygltf::AnimationSampler& sampler, std::size_t target,
                         Property property) {
    AnimationTrack track{.target = target, .property = property, .times = document.Floats(sampler.input, 1)};
    if (sampler.interpolation == "STEP") track.interpolation = Interpolation::Step;
    if (sampler.interpolation == "CUBICSPLINE") track.interpolation = Interpolation::CubicSpline;
    // Equal neighbouring times pass; only a step backwards is rejected.
    if (track.times.empty() || !std::is_sorted(track.times.begin(), track.times.end()))
        Reject("the key times of an animation do not ascend");

    const std::size_t width = property == Property::Rotation ? 4 : 3;
    const std::vector<float> numbers = document.Floats(sampler.output, static_cast<int>(width));
    // A cubic spline stores three values to a key: the tangent in, the value and the tangent out.
    // Five rotation keys thus need 5 * 4 * 3 = 60 numbers, which become 15 entries in `values`.
    // The exact match also keeps the loop below from reading past the end.
    if (numbers.size() !=
        track.times.size() * width * (track.interpolation == Interpolation::CubicSpline ? 3 : 1))
        Reject("the values of an animation do not match its key times");
    for (std::size_t i = 0; i < numbers.size(); i += width) {
        const Vector3 xyz(numbers[i], numbers[i + 1], numbers[i + 2]);
        track.values.push_back(property == Property::Rotation   ? MirrorRotation({xyz, numbers[i + 3]})
                               : property == Property::Position ? Vector4(MirrorVector(xyz), 0)
                                                                : Vector4(xyz, 0));
    }
    return track;
}

}  // namespace

void ReadAnimations(Document& document, const NodePlaces& places, ModelTemplate& model) {
    int index = 0;
    for (const tinygltf::Animation& source : document->animations) {
        auto clip = std::make_shared<AnimationClip>();
        // The index advances for named and dropped animations too, so a default name tells the
        // position in the bundle.
        clip->name = NameOr(source.name, "Animation", index++);
        for (const tinygltf::AnimationChannel& channel : source.channels) {
            if (channel.target_node != -1) At(document->nodes, channel.target_node, "animated node");
            const auto place = places.find(channel.target_node);
            const auto property = PropertyOf(channel.target_path);
            // Skipped before the sampler is touched, so that data nobody uses is neither decoded
            // nor counted against the document's limit.
            if (place == places.end() || !property) continue;
            const auto& sampler = At(source.samplers, channel.sampler, "animation sampler");
            clip->tracks.push_back(ReadTrack(document, sampler, place->second, *property));
        }
        if (clip->tracks.empty()) continue;
        // The first clip that is kept decides for the whole model, so this must run before the
        // clip is added.
        if (model.animations.empty()) model.playAutomatically = !IsSwitchedOff(source.extras, "autoplay");
        model.animations.push_back({.clip = std::move(clip), .loop = !IsSwitchedOff(source.extras, "loop")});
    }
}

}  // namespace quor::gltf
