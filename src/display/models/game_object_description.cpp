/*
 * Turns a tree of objects into plain names that can be written as JSON. The constructor collects
 * what sits on the object itself and calls itself for each child, so every level lists only its
 * own materials, textures and clips. The Members methods then tie each field to its JSON key.
 */
#include "display/models/game_object_description.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/core/text.h"
#include "platform/engine/animation.h"
#include "platform/engine/audio_clip.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/game_object.h"
#include "platform/engine/material.h"
#include "platform/engine/renderer.h"
#include "platform/engine/texture.h"
#include "util/json/convert.h"

namespace quor {
namespace {

// As "Quor.MeshRenderer".
std::string FullName(const std::type_info& type) {
    // The demangled name comes from malloc, hence std::free. When demangling fails the pointer is
    // null and the raw type name is used.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    // The namespace has to be replaced first, since replacing "::" would leave no "quor::" to
    // find. "quor::Outer::Inner" becomes "Quor.Outer.Inner".
    return ReplaceAll(ReplaceAll(name ? name.get() : type.name(), "quor::", "Quor."), "::", ".");
}

// Keeps the order of first appearance. Names alone are compared, so two materials of the same name
// are listed once.
void AddOnce(std::vector<std::string>& names, const std::string& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

}  // namespace

// typeid looks through the reference to the actual component type; on a null pointer it would
// throw, so null is tested first.
ComponentDescription::ComponentDescription(const Component* component)
    : name(component ? FullName(typeid(*component)) : "undefined") {}

void ComponentDescription::Members(json::MemberTable& member) {
    member("name", name);
}

GameObjectDescription::GameObjectDescription(const GameObject& object) : name(object.name) {
    for (const auto& component : object.Components()) components.emplace_back(component.get());
    for (const Renderer* renderer : object.GetComponents<Renderer>()) {
        for (const auto& material : renderer->sharedMaterials) {
            // A renderer may have empty material slots.
            if (!material) continue;
            AddOnce(materials, material->name);
            if (material->MainTexture()) AddOnce(textures, material->MainTexture()->name);
        }
    }
    for (const Animation* animation : object.GetComponents<Animation>()) {
        for (const AnimationState& state : animation->states) animations.push_back(state.clip->name);
    }
    for (const AudioSource* source : object.GetComponents<AudioSource>()) {
        // With several sources the last one that has a clip wins; with none the name stays empty.
        if (source->Clip()) audioclip = source->Clip()->name;
    }
    for (const GameObject* child : object.Children()) children.emplace_back(*child);
}

void GameObjectDescription::Members(json::MemberTable& member) {
    member("name", name);
    member("components", components);
    member("children", children);
    member("materials", materials);
    member("textures", textures);
    member("animations", animations);
    member("audioclip", audioclip);
}

}  // namespace quor
