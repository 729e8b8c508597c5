#pragma once

#include <string>
#include <vector>

#include "platform/engine/forward.h"
#include "util/json/forward.h"

namespace quor {

struct ComponentDescription {
    ComponentDescription() = default;
    // A missing component is "undefined".
    explicit ComponentDescription(const Component* component);

    std::string name;  // of its type

    void Members(json::MemberTable& member);
};

// What an object of a model consists of, for those who write graphs for it.
struct GameObjectDescription {
    GameObjectDescription() = default;
    explicit GameObjectDescription(const GameObject& object);

    std::string name;
    std::vector<ComponentDescription> components;
    std::vector<GameObjectDescription> children;
    std::vector<std::string> materials;
    std::vector<std::string> textures;  // the main ones
    std::vector<std::string> animations;
    std::string audioclip;

    void Members(json::MemberTable& member);
};

}  // namespace quor
