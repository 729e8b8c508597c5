/*
 * Keeps the scene's tree of objects: who owns whom, who is active and who gets told of a change.
 * An object is owned by the list it stands in, its parent's children or the scene's roots, and
 * Siblings picks that list from the parent pointer. Whether an object is active in the hierarchy
 * is cached, so SetActive and SetParent both end in RefreshActive to bring the subtree up to date.
 * Destroy only queues the object with the scene.
 */
#include "platform/engine/game_object.h"

#include <algorithm>

#include "platform/core/errors.h"
#include "platform/core/log.h"
#include "platform/engine/copy_map.h"
#include "platform/engine/scene.h"

namespace quor {

GameObject::GameObject(Scene& scene, std::string name) : name(std::move(name)), home(scene) {}

bool GameObject::IsHiddenInHierarchy() const {
    return hidden || (parent && parent->IsHiddenInHierarchy());
}

void GameObject::SetActive(bool active) {
    activeSelf = active;
    RefreshActive();
}

// The whole subtree is marked before any callback runs, so that each sees the final state.
void GameObject::RefreshActive() {
    std::vector<Component*> changed;
    MarkActive(changed);
    home.Notify(changed);
}

// Reads the parent's cached flag, so parents must be marked before children. It stops where the
// result stays the same: switching on a child of an inactive object changes its activeSelf and
// nothing below it.
void GameObject::MarkActive(std::vector<Component*>& changed) {
    const bool active = activeSelf && (!parent || parent->activeInHierarchy);
    if (std::exchange(activeInHierarchy, active) == active) return;
    Collect(changed);
    for (const auto& child : children) child->MarkActive(changed);
}

void GameObject::Destroy() {
    home.doomedObjects.emplace_back(this);
}

Component& GameObject::Attach(std::shared_ptr<Component> component) {
    if (IsDestroyed()) detail::ThrowMissingObject(true);
    Component& added = *components.emplace_back(std::move(component));
    // The owner is set first so that OnAdded can reach the object. An error there is logged and
    // the component stays; Notify then brings Awake and OnEnable if they are due.
    added.owner = this;
    LogErrorsOf([&] { added.OnAdded(); });
    home.Notify({&added});
    return added;
}

void GameObject::Tell(void (Component::*callback)()) {
    // Goes by index and reads the size anew, since a callback may add a component and so move the
    // vector's storage.
    for (std::size_t i = 0; i < components.size(); ++i) LogErrorsOf([&] { (*components[i].*callback)(); });
}

GameObject& GameObject::Copy(GameObject* target) const {
    // The depth is checked before anything is created, so a refused copy leaves nothing behind.
    RequireRoom(target, Height());
    return home.Assemble([&]() -> GameObject& {
        // Made at the top first, since the target may lie within what is being copied.
        CopyMap copies;
        GameObject& copy = CopyTree(nullptr, copies);
        copy.name += "(Clone)";
        for (Component* component : copy.GetComponentsInChildren<Component>(Inactive::Include))
            component->Relink(copies);
        // With a null target this returns at once, since the copy is at the top already.
        copy.SetParent(target, Keep::LocalPose);
        return copy;
    });
}

GameObject& GameObject::CopyTree(GameObject* target, CopyMap& copies) const {
    GameObject& copy = home.CreateObject(name, target);
    copies.Add(*this, copy);
    copy.hidden = hidden;
    // Set before components are attached, so that those of an inactive object do not wake in
    // between.
    copy.SetActive(activeSelf);
    copy.pose.SetLocalPosition(pose.localPosition);
    copy.pose.SetLocalRotation(pose.localRotation);
    copy.pose.SetLocalScale(pose.localScale);
    for (const auto& component : components) {
        // A component whose Clone gives null is left out of the map as well, so handles to it
        // still point at the original after Relink.
        if (auto clone = component->Clone()) copies.Add(*component, copy.Attach(std::move(clone)));
    }
    for (const auto& child : children) child->CopyTree(&copy, copies);
    return copy;
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> all;
    all.reserve(children.size());
    for (const auto& child : children) all.push_back(child.get());
    return all;
}

GameObject& GameObject::CreateChild(std::string childName) {
    return home.CreateObject(std::move(childName), this);
}

GameObject::Objects& GameObject::Siblings() const {
    return parent ? parent->children : home.roots;
}

// Counts levels, the object's own included: an object without children has height 1.
int GameObject::Height() const {
    int below = 0;
    for (const auto& child : children) below = std::max(below, child->Height());
    return below + 1;
}

// Adds the levels from `below` up to the root to `height`. A subtree of height 3 under an object
// on level 510 makes 513 and is refused.
void GameObject::RequireRoom(const GameObject* below, int height) {
    if (below && below->IsDestroyed()) detail::ThrowMissingObject(true);
    for (; below; below = below->parent) ++height;
    if (height > kMaxDepth)
        throw Error(fmt::format("Scene objects cannot be nested deeper than {}", kMaxDepth));
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

void GameObject::SetParent(GameObject* newParent, Keep keep) {
    // The same parent again keeps the place among the siblings and calls nothing.
    if (newParent == parent) return;
    if (newParent && newParent->IsChildOf(*this)) {
        throw Error(
            fmt::format("Cannot put {} under {}: it would be its own ancestor", name, newParent->name));
    }
    RequireRoom(newParent, Height());

    // Read before the move, while the pose still follows from the old parent.
    const Vector3 position = pose.Position(), scale = pose.LossyScale();
    const Quaternion rotation = pose.Rotation();
    const auto slot = Siblings().begin() + static_cast<std::ptrdiff_t>(SiblingIndex());
    // Taken out before the erase, which could otherwise release the last reference and destroy
    // this object.
    std::shared_ptr<GameObject> self = std::move(*slot);
    Siblings().erase(slot);
    // Must stand between the erase and the push_back: Siblings follows `parent`, so it names the
    // old list before this line and the new one after it.
    GameObject* const oldParent = std::exchange(parent, newParent);
    Siblings().push_back(std::move(self));
    pose.Invalidate();

    if (keep == Keep::WorldPose) {
        pose.SetPosition(position);
        pose.SetRotation(rotation);
        // With a local scale of 1, LossyScale shows what the new ancestors contribute. A former
        // world scale of 6 under a contribution of 2 gives a local scale of 3; a contribution of 0
        // gives 0 instead of a division by zero.
        pose.SetLocalScale(Vector3(1));
        Vector3 local = pose.LossyScale();
        for (int axis = 0; axis < 3; ++axis) local[axis] = local[axis] == 0 ? 0 : scale[axis] / local[axis];
        pose.SetLocalScale(local);
    }
    // Callbacks wait until the links and the pose are final, so they may look at both.
    if (oldParent) oldParent->Tell(&Component::OnChildrenChanged);
    if (newParent) newParent->Tell(&Component::OnChildrenChanged);
    Tell(&Component::OnParentChanged);
    RefreshActive();
}

std::size_t GameObject::SiblingIndex() const {
    // From the end, where the newest objects are: they are the ones that get moved.
    const Objects& siblings = Siblings();
    for (std::size_t index = siblings.size(); index-- > 0;) {
        if (siblings[index].get() == this) return index;
    }
    detail::ThrowMissingObject(true);
}

void GameObject::SetSiblingIndex(std::size_t index) {
    Objects& siblings = Siblings();
    const auto from = siblings.begin() + static_cast<std::ptrdiff_t>(SiblingIndex());
    // The list cannot be empty here, as SiblingIndex has just found this object in it.
    const auto to = siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size() - 1));
    if (from == to) return;
    // Only this object changes its place relative to the others: in A B C D, moving A to index 2
    // gives B C A D, and moving D to index 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    if (parent) parent->Tell(&Component::OnChildrenChanged);
}

GameObject* GameObject::Find(std::string_view path, Inactive inactive) const {
    return FindAmong(children, path, inactive);
}

// Siblings may share a name and a name may hold a slash, so every way to read the path is tried.
GameObject* GameObject::FindAmong(const Objects& objects, std::string_view path, Inactive inactive) {
    for (const auto& object : objects) {
        // Only a first filter: "arm" also passes for "armor/x", but the rest then begins with "or"
        // instead of a slash and is dropped below.
        if (!path.starts_with(object->name)) continue;
        if (inactive == Inactive::Skip && !object->activeInHierarchy) continue;
        const std::string_view rest = path.substr(object->name.size());
        if (rest.empty()) return object.get();
        if (rest.front() != '/') continue;
        // A failed branch does not end the search: for "arm/hand", a first "arm" without a "hand"
        // is followed by the next sibling named "arm".
        if (GameObject* found = FindAmong(object->children, rest.substr(1), inactive)) return found;
    }
    return nullptr;
}

}  // namespace quor
