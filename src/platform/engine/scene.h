#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/scope_exit.h"
#include "platform/engine/game_object.h"
#include "platform/engine/shared_values.h"

namespace quor {

// Owns the game objects of one scene and calls their components. The Engine owns and steps it.
class Scene {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return name; }
    std::size_t ObjectCount() const { return objectCount; }

    GameObject& CreateObject(std::string objectName, GameObject* parent = nullptr);

    // Runs `build` and holds back Awake, OnEnable and OnDisable until it is done, so that
    // components wake with their fields set. Scenes and templates are built this way.
    template <class Build>
    decltype(auto) Assemble(const Build& build) {
        ++assembling;
        const ScopeExit wake([this] { EndAssembly(); });
        return build();
    }

    std::vector<GameObject*> Roots() const;
    // The first active object at "/top/child", or with a path like "name/child" that begins anywhere.
    GameObject* Find(std::string_view path) const;

    template <class T>
    T* FindObjectOfType(Inactive inactive = Inactive::Skip) const {
        for (const auto& root : roots) {
            if (T* found = root->GetComponentInChildren<T>(inactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> all;
        for (const auto& root : roots) {
            for (T* found : root->GetComponentsInChildren<T>(inactive)) all.push_back(found);
        }
        return all;
    }

    // The scene's one T, made at first use; it outlives the scene's objects.
    template <class T>
    T& Shared() {
        return shared.Get<T>();
    }

private:
    friend Component;
    friend Engine;
    friend GameObject;

    void Notify(const std::vector<Component*>& components);
    void EndAssembly();

    void List(Component& component);
    void Run(Component::Step step);
    void Prune(Component::Step step);
    void Pause(bool paused);

    void DestroyDoomed();
    void DestroyAll();
    static bool End(const std::vector<Component*>& components);
    static void Release(Component& component);

    std::string name;
    SharedValues shared;
    GameObject::Objects roots;
    std::size_t objectCount = 0;
    std::array<std::vector<Component*>, Component::kStepCount> steps;
    std::vector<Component*> heldBack;
    int assembling = 0;
    std::vector<Handle<GameObject>> doomedObjects;
    std::vector<Handle<Component>> doomedComponents;
};

}  // namespace quor
