/*
 * Creates and finds the objects of a scene and calls their components step by step. While an
 * assembly is open, Notify only collects components in heldBack; closing the outermost one
 * notifies them together. For each step the scene keeps a list of raw component pointers, which
 * List fills, Run walks and Prune thins out. The bits of listedSteps mirror these lists, so that
 * no component stands in one twice.
 */
#include "platform/engine/scene.h"

#include <algorithm>

#include "platform/core/log.h"

namespace quor {

Scene::~Scene() {
    DestroyAll();
}

GameObject& Scene::CreateObject(std::string objectName, GameObject* parent) {
    GameObject::RequireRoom(parent, 1);
    auto made = std::make_shared<GameObject>(*this, std::move(objectName));
    GameObject& object = *made;
    object.parent = parent;
    object.activeInHierarchy = !parent || parent->activeInHierarchy;
    object.Siblings().push_back(std::move(made));
    ++objectCount;
    if (parent) parent->Tell(&Component::OnChildrenChanged);
    return object;
}

std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> all;
    for (const auto& root : roots) all.push_back(root.get());
    return all;
}

GameObject* Scene::Find(std::string_view path) const {
    // A leading slash ties the path to the roots. Without it the roots are still tried first, then
    // the inside of each active object.
    if (path.starts_with('/')) return GameObject::FindAmong(roots, path.substr(1), Inactive::Skip);
    GameObject* found = GameObject::FindAmong(roots, path, Inactive::Skip);
    for (const auto& root : roots) {
        root->ForEach(Inactive::Skip, [&](const GameObject& object) {
            // ForEach goes on after a match, so this check keeps the first one.
            if (!found) found = object.Find(path, Inactive::Skip);
        });
    }
    return found;
}

void Scene::Notify(const std::vector<Component*>& components) {
    if (assembling > 0) {
        heldBack.insert(heldBack.end(), components.begin(), components.end());
    } else {
        for (Component* component : components) component->Notify();
    }
}

void Scene::EndAssembly() {
    // The list is taken out before the callbacks run, since one of them may open another assembly
    // and fill heldBack anew.
    if (--assembling == 0) Notify(std::exchange(heldBack, {}));
}

void Scene::List(Component& component) {
    // With wanted bits 0110 and listed bits 0010, only 0100 is missing and gets an entry.
    const int missing = component.wantedSteps & ~component.listedSteps;
    for (int step = 0; step < Component::kStepCount; ++step) {
        if (missing & 1 << step) steps[step].push_back(&component);
    }
    component.listedSteps |= missing;
}

void Scene::Run(Component::Step step) {
    // Callbacks may lengthen this list, so it is walked by index; growth would invalidate
    // iterators.
    const std::vector<Component*>& list = steps[step];
    // What a Start adds is started in the same round; other latecomers wait for the next one.
    for (std::size_t i = 0, count = list.size(); i < (step == Component::kStart ? list.size() : count); ++i) {
        Component& component = *list[i];
        const bool started = !(component.wantedSteps & 1 << Component::kStart);
        // The Start step takes only components still waiting for Start, and the other steps only
        // those past it.
        if (!component.running || started == (step == Component::kStart)) continue;
        LogErrorsOf([&] {
            switch (step) {
                case Component::kFixedUpdate:
                    return component.FixedUpdate();
                case Component::kUpdate:
                    return component.Update();
                case Component::kLateUpdate:
                    return component.LateUpdate();
                default:
                    // Start is left before it is called, so one that throws is not tried again.
                    component.Leave(Component::kStart);
                    return component.Start();
            }
        });
    }
    Prune(step);
}

void Scene::Prune(Component::Step step) {
    std::erase_if(steps[step], [step](Component* component) {
        const bool stays = component->running && (component->wantedSteps & 1 << step);
        // Clearing the bit lets List enter the component again later.
        if (!stays) component->listedSteps &= ~(1 << step);
        return !stays;
    });
}

void Scene::Pause(bool paused) {
    for (Component* component : FindObjectsOfType<Component>()) {
        LogErrorsOf([&] { component->OnApplicationPause(paused); });
    }
}

}  // namespace quor
