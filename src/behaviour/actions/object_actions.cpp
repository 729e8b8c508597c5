/*
 * Registers the actions that activate, show, clone or re-parent objects. Showing and hiding switch
 * renderers and colliders and leave an object's active state alone; they work either on one object
 * with all its descendants or on what is found from the container's root. The actions on a single
 * object take it through a reference, which is resolved to the real object only when the action
 * runs.
 */
#include "behaviour/actions/actions.h"
#include "behaviour/behaviour_container.h"
#include "behaviour/module_family.h"
#include "behaviour/references/game_object_reference.h"
#include "behaviour/workflow_behaviour.h"
#include "platform/core/log.h"
#include "platform/engine/collider.h"
#include "platform/engine/game_object.h"
#include "platform/engine/renderer.h"

namespace quor::behaviour {
namespace {

template <class Kind>
void SetEnabled(const std::vector<Kind*>& components, bool enabled) {
    // The pointers are used unchecked, so the list must not hold null.
    for (Kind* component : components) component->SetEnabled(enabled);
}

// Also reaches the objects that are switched off.
void SetShown(GameObject& object, bool shown) {
    // Logged once for each object visited: an object with two childless children gives three
    // lines.
    LogInfo("{}Recursively {}", shown ? "Show" : "Hide", object.name);
    for (GameObject* child : object.Children()) SetShown(*child, shown);
    SetEnabled(object.GetComponents<Renderer>(), shown);
    // Colliders follow the renderers, so that a hidden object does not go on colliding unseen.
    SetEnabled(object.GetComponents<Collider>(), shown);
}

struct ObjectChange {
    std::string_view name;
    void (*apply)(GameObject&);
};

// The first two rows set the object's active state, the last two only its components. Showing an
// object that was deactivated therefore does not activate it.
constexpr ObjectChange kChanges[] = {
    {"Actions.ActivateGameObject", [](GameObject& object) { object.SetActive(true); }},
    {"Actions.DeactivateGameObject", [](GameObject& object) { object.SetActive(false); }},
    {"Actions.ShowGameObject", [](GameObject& object) { SetShown(object, true); }},
    {"Actions.HideGameObject", [](GameObject& object) { SetShown(object, false); }},
};

class GameObjectAction : public Action {
protected:
    explicit GameObjectAction(const ObjectChange& change) : change(change) {}

private:
    Task<> Perform() override {
        const auto reference = co_await gameObject;
        if (!reference) co_return LogErrorToFile("No GameObjectReference was provided");
        change.apply(reference->GetGameObject());
    }

    const ObjectChange& change;
    In<GameObjectReference> gameObject{this, "gameobject"};
};

// Leaves the objects that are switched off alone.
template <bool Shown>
class SetAllShown final : public Action {
    Task<> Perform() override {
        // The container's root must exist by now, as it is used without a check.
        const GameObject& root = *Container().RootObject;
        SetEnabled(root.GetComponentsInChildren<Renderer>(), Shown);
        SetEnabled(root.GetComponentsInChildren<Collider>(), Shown);
        // Nothing is awaited here; this statement is what makes the function a coroutine and so
        // provides its Task.
        co_return;
    }
};

class CloneGameObject final : public Action {
    Task<> Perform() override {
        const auto reference = co_await object;
        const GameObject& original = Require(reference).GetGameObject();
        // The copy becomes a sibling of the original. It is handed to the graph by assigning to
        // the input "clone", as this action declares no output.
        clone.SetValue(std::make_shared<GameObjectReference>(original.Copy(original.Parent())));
    }

    In<GameObjectReference> object{this, "object"};
    InRef clone{this, "clone", TypeOf<GameObjectReference>()};
};

class SetParent final : public Action {
    Task<> Perform() override {
        const auto child = co_await gameObject;
        if (!child) co_return LogErrorToFile("GameObject was null");
        child->GetGameObject();  // a lost object fails the run before the parent is asked for
        const auto target = co_await parent;
        if (!target) co_return LogErrorToFile("Target GameObject was null");
        GameObject& newParent = target->GetGameObject();
        // The child is resolved again, since waiting for the parent may have taken time. Its pose
        // in the world is kept and its local values change instead: a child at x = 5 put under an
        // unrotated, unscaled parent at x = 2 gets the local x = 3.
        child->GetGameObject().SetParent(&newParent, Keep::WorldPose);
    }

    In<GameObjectReference> parent{this, "parent"};
    In<GameObjectReference> gameObject{this, "gameobject"};
};

}  // namespace

void RegisterObjectActions() {
    RegisterFamily<GameObjectAction, kChanges>();
    RegisterModule<SetAllShown<true>>("Actions.ShowAllGameObjects");
    RegisterModule<SetAllShown<false>>("Actions.HideAllGameObjects");
    RegisterModule<CloneGameObject>("Actions.CloneGameObject");
    RegisterModule<SetParent>("Actions.SetParent");
}

}  // namespace quor::behaviour
