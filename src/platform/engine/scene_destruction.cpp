/*
 * Carries out the destruction that was asked for earlier, in rounds. Each round takes the doomed
 * handles, runs the last callbacks through End, prunes the step lists, unlinks everything from the
 * tree and only then lets the memory go. Callbacks may doom more, which lands in the emptied
 * member lists and makes another round.
 */
#include <algorithm>

#include "platform/core/log.h"
#include "platform/engine/scene.h"

namespace quor {

// Runs the last callbacks of those that have not had them; false when there was none.
bool Scene::End(const std::vector<Component*>& components) {
    std::vector<Component*> due;
    for (Component* component : components) {
        // The flag is set on the whole batch before any callback runs, and it keeps a component
        // that is collected again from ending twice.
        if (!std::exchange(component->ending, true)) due.push_back(component);
    }
    for (Component* component : due) {
        component->StopAllRoutines();
        component->Notify();
    }
    for (Component* component : due) LogErrorsOf([&] { component->OnDestroy(); });
    return !due.empty();
}

void Scene::Release(Component& component) {
    component.destroyed = true;
    component.owner = nullptr;
}

void Scene::DestroyDoomed() {
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        const auto objects = std::exchange(doomedObjects, {});
        const auto components = std::exchange(doomedComponents, {});

        // A callback may add components and move objects, so look again until nothing is new.
        for (bool again = true; again;) {
            std::vector<Component*> all;
            for (const auto& component : components) {
                if (component) all.push_back(component.Get());
            }
            for (const auto& object : objects) {
                if (object)
                    object->ForEach(Inactive::Include, [&](const GameObject& part) { part.Collect(all); });
            }
            again = End(all);
        }
        // The step lists hold raw pointers, so they are pruned while the components still exist.
        for (int step = 0; step < Component::kStepCount; ++step) Prune(Component::Step(step));

        // Destructors run when `remains` goes, with the scene whole again.
        std::vector<std::shared_ptr<Object>> remains;
        for (const auto& handle : components) {
            Component* component = handle.Get();
            if (!component) continue;
            // This shared pointer keeps the component alive once its owner's list drops it.
            // Release comes last because it clears the owner that the erase needs.
            remains.push_back(component->shared_from_this());
            std::erase(component->owner->components, remains.back());
            Release(*component);
        }
        std::vector<GameObject*> parents;
        for (const auto& handle : objects) {
            GameObject* object = handle.Get();
            if (!object) continue;
            remains.push_back(object->shared_from_this());
            // Only neighbouring repeats are dropped: siblings doomed in a row with parents A, A, B
            // give A, B.
            if (parents.empty() || parents.back() != object->parent) parents.push_back(object->parent);
            object->ForEach(Inactive::Include, [&](GameObject& part) {
                // A part can be reached twice, by its own handle and through a doomed ancestor,
                // but must be counted once.
                if (!std::exchange(part.destroyed, true)) --objectCount;
                for (const auto& component : part.components) Release(*component);
            });
        }
        // A destroyed parent goes with its whole subtree and needs no tidying. A null parent
        // stays, as it stands for the roots.
        std::erase_if(parents, [](const GameObject* parent) { return parent && parent->destroyed; });
        for (GameObject* parent : parents) {
            std::erase_if(parent ? parent->children : roots,
                          [](const auto& child) { return child->destroyed; });
        }
        // Parents are told only after every list has been tidied, so their callbacks see no
        // destroyed children there.
        for (GameObject* parent : parents) {
            if (parent) parent->Tell(&Component::OnChildrenChanged);
        }
    }
}

void Scene::DestroyAll() {
    // Last callbacks may create new root objects, so this repeats until none is left.
    while (!roots.empty()) {
        for (const auto& root : roots) root->Destroy();
        DestroyDoomed();
    }
}

}  // namespace quor
