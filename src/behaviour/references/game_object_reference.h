#pragma once

#include <string>
#include <utility>

#include "platform/engine/forward.h"
#include "platform/engine/object.h"
#include "util/json/forward.h"

namespace quor::behaviour {

// A scene object, named in JSON by its path below the root of an asset pack: "/arm/hand", or "" for the root.
class GameObjectReference {
public:
    GameObjectReference() = default;
    explicit GameObjectReference(std::string assetPath) : assetPath(std::move(assetPath)) {}
    // Already resolved; its path is the one within the whole scene.
    explicit GameObjectReference(GameObject& object);

    const std::string& AssetPath() const { return assetPath; }

    // Finds the active object at the path. When there is none, that is logged and an empty object stands in.
    void PreloadGameObject(const GameObject& root);
    // Throws Error when it was never resolved or the object is destroyed.
    GameObject& GetGameObject() const;
    // Null in those cases.
    GameObject* FindGameObject() const { return go.Get(); }

    // The names from the top of the scene down, as "top/child".
    static std::string GetGameObjectPath(const GameObject& object);

    void Members(json::MemberTable& member);

private:
    std::string assetPath;
    Handle<GameObject> go;
};

}  // namespace quor::behaviour
