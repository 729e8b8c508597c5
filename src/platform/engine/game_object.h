#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/transform.h"

namespace quor {

// Whether a search also looks at objects that are switched off, and below them.
enum class Inactive { Skip, Include };
// What stays as it is when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

// A named node of the scene with a transform and components. Made by Scene::CreateObject or CreateChild.
class GameObject final : public Object {
public:
    // Deeper hierarchies are refused, so that every walk over one may recurse.
    static constexpr int kMaxDepth = 512;

    GameObject(Scene& scene, std::string name);

    Scene& scene() const { return home; }
    Transform& transform() const { return pose; }

    std::string name;
    // Keeps this object and all below it from being drawn or hit, while their components go on.
    bool hidden = false;
    bool IsHiddenInHierarchy() const;

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    // The object and all below it go at the end of the frame.
    void Destroy();
    // A copy of the whole subtree, named with "(Clone)" added, with the same local pose under `parent`.
    GameObject& Copy(GameObject* parent) const;

    GameObject* Parent() const { return parent; }
    std::size_t ChildCount() const { return children.size(); }
    GameObject& Child(std::size_t index) const { return *children.at(index); }
    // A snapshot, so the hierarchy may be changed while it is walked.
    std::vector<GameObject*> Children() const;
    GameObject& CreateChild(std::string childName);
    // Null is the top of the scene. Throws Error, changing nothing, for a cycle or too deep a hierarchy.
    void SetParent(GameObject* newParent, Keep keep = Keep::WorldPose);
    // True for the ancestor itself too.
    bool IsChildOf(const GameObject& ancestor) const;
    std::size_t SiblingIndex() const;
    // An index beyond the end means last.
    void SetSiblingIndex(std::size_t index);
    // The first descendant at a relative path such as "arm/hand", or null.
    GameObject* Find(std::string_view path, Inactive inactive = Inactive::Include) const;

    // Visits this object and then its descendants, depth first. `visit` must not change the hierarchy.
    template <class Visit>
    void ForEach(Inactive inactive, const Visit& visit) const {
        if (inactive == Inactive::Skip && !activeInHierarchy) return;
        visit(const_cast<GameObject&>(*this));
        for (const auto& child : children) child->ForEach(inactive, visit);
    }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(Attach(std::make_shared<T>(std::forward<Args>(args)...)));
    }
    const std::vector<std::shared_ptr<Component>>& Components() const { return components; }

    // T may also be an interface that components implement. Null when there is none.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> all;
        Collect(all);
        return all;
    }

    // These look at the object itself first.
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !parent ? found : parent->GetComponentInParent<T>();
    }
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        if (inactive == Inactive::Skip && !activeInHierarchy) return nullptr;
        T* found = GetComponent<T>();
        for (std::size_t i = 0; !found && i < children.size(); ++i)
            found = children[i]->GetComponentInChildren<T>(inactive);
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> all;
        ForEach(inactive, [&](const GameObject& object) { object.Collect(all); });
        return all;
    }

private:
    friend Scene;
    using Objects = std::vector<std::shared_ptr<GameObject>>;

    template <class T>
    void Collect(std::vector<T*>& all) const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
    }

    static GameObject* FindAmong(const Objects& objects, std::string_view path, Inactive inactive);
    Component& Attach(std::shared_ptr<Component> component);
    GameObject& CopyTree(GameObject* target, CopyMap& copies) const;
    Objects& Siblings() const;
    int Height() const;
    static void RequireRoom(const GameObject* below, int height);
    void RefreshActive();
    void MarkActive(std::vector<Component*>& changed);
    void Tell(void (Component::*callback)());

    Scene& home;
    mutable Transform pose{*this};
    GameObject* parent = nullptr;
    Objects children;
    std::vector<std::shared_ptr<Component>> components;
    bool activeSelf = true;
    bool activeInHierarchy = true;
};

}  // namespace quor
