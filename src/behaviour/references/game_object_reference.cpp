/*
 * Turns a path below a pack's root into a scene object by searching the root's scene for the full
 * path, and keeps a handle to what it finds.
 */
#include "behaviour/references/game_object_reference.h"

#include "platform/core/errors.h"
#include "platform/core/log.h"
#include "platform/engine/scene.h"
#include "util/json/convert.h"

namespace quor::behaviour {

GameObjectReference::GameObjectReference(GameObject& object)
    : assetPath(GetGameObjectPath(object)), go(object) {}

void GameObjectReference::PreloadGameObject(const GameObject& root) {
    // With a root "pack" below "top" and the assetPath "/arm/hand", the search is for
    // "/top/pack/arm/hand". An empty assetPath leaves the path of the root itself.
    const std::string rootPath = "/" + GetGameObjectPath(root);
    go = root.scene().Find(rootPath + assetPath);
    if (go) return;
    LogError("GameObject missing with path [{}]{}", rootPath, assetPath);
    go = root.scene().CreateObject("New Game Object");
}

GameObject& GameObjectReference::GetGameObject() const {
    if (GameObject* object = go.Get()) return *object;
    throw Error("GameObject Reference with path " + assetPath + " was not preloaded");
}

std::string GameObjectReference::GetGameObjectPath(const GameObject& object) {
    // Recurses up to the object without a parent, whose name comes first and has no slash before
    // it.
    return object.Parent() ? GetGameObjectPath(*object.Parent()) + "/" + object.name : object.name;
}

void GameObjectReference::Members(json::MemberTable& member) {
    member("assetPath", assetPath);
}

}  // namespace quor::behaviour
