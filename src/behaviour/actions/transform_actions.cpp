/*
 * Registers the actions that move, turn or scale an object, and the one that aims it at a point. A
 * common base pulls the object, then the vector, and passes both to Apply. One derived type picks
 * its function from a table by the option "space", the other turns a chosen side towards the
 * point. The base goes through coroutines only when an input has to be waited for.
 */
#include <array>

#include "behaviour/actions/actions.h"
#include "behaviour/module_family.h"
#include "behaviour/references/game_object_reference.h"
#include "behaviour/space_type.h"
#include "behaviour/workflow_behaviour.h"
#include "platform/core/log.h"
#include "platform/engine/game_object.h"

namespace quor::behaviour {
namespace {

// Changes an object's transform by a vector.
class TransformAction : public Action {
protected:
    explicit TransformAction(std::string_view vectorID) : vector(this, vectorID) {}

    // An ordinary function that cannot await, so whatever it needs must have been pulled before.
    virtual void Apply(Transform& transform, Vector3 value) const = 0;

private:
    using Target = std::shared_ptr<GameObjectReference>;

    // Without a coroutine while both inputs answer at once, as they mostly do.
    Task<> Perform() final {
        Pull<GameObjectReference> pulled = gameObject.Request();
        // The pull is moved into the coroutine, because this local ends when Perform returns.
        if (!pulled.await_ready()) return PerformLater(std::move(pulled));
        return PerformOn(pulled.await_resume());
    }
    // Shared by the direct and the waiting path. It is no coroutine itself, so an empty Task is
    // returned when nothing is left to wait for.
    Task<> PerformOn(const Target& reference) {
        if (!reference) {
            LogErrorToFile("GameObject was null");
            return {};
        }
        reference->GetGameObject();  // a lost object fails the run before the vector is asked for
        Pull<Vector3> pulled = vector.Request();
        if (!pulled.await_ready()) return ApplyLater(reference, std::move(pulled));
        Apply(reference->GetGameObject().transform(), pulled.await_resume());
        return {};
    }
    Task<> PerformLater(Pull<GameObjectReference> pulled) { co_await PerformOn(co_await pulled); }
    // Takes both arguments by value, so that they live in the coroutine's frame; the reference
    // given to PerformOn may be gone before the vector arrives.
    Task<> ApplyLater(Target reference, Pull<Vector3> pulled) {
        const Vector3 value = co_await pulled;
        // Resolved only after the wait, so no transform is held while the object could be lost.
        Apply(reference->GetGameObject().transform(), value);
    }

    In<GameObjectReference> gameObject{this, "gameobject"};
    In<Vector3> vector;
};

struct Change {
    std::string_view name;
    std::string_view vectorID;
    void (*local)(Transform&, Vector3);
    void (*world)(Transform&, Vector3);  // null for a module without the option "space"
};

// The first three rows start from the current transform, the others replace it: for an unrotated,
// unscaled object at local x = 2 without a parent, translating by 3 gives 5, setting the position
// to 3 gives 3.
constexpr Change kChanges[] = {
    {"Actions.Rotate", "rotation", [](Transform& t, Vector3 v) { t.Rotate(FromEuler(v), Space::Self); },
     [](Transform& t, Vector3 v) { t.Rotate(FromEuler(v), Space::World); }},
    {"Actions.Translate", "offset", [](Transform& t, Vector3 v) { t.Translate(v, Space::Self); },
     [](Transform& t, Vector3 v) { t.Translate(v, Space::World); }},
    {"Actions.Scale", "scale", [](Transform& t, Vector3 v) { t.SetLocalScale(t.LocalScale() * v); }, nullptr},
    {"Actions.SetPosition", "position", [](Transform& t, Vector3 v) { t.SetLocalPosition(v); },
     [](Transform& t, Vector3 v) { t.SetPosition(v); }},
    {"Actions.SetRotation", "rotation", [](Transform& t, Vector3 v) { t.SetLocalEulerAngles(v); },
     [](Transform& t, Vector3 v) { t.SetEulerAngles(v); }},
    // There is no scale in the world that could be set.
    {"Actions.SetScale", "scale", [](Transform& t, Vector3 v) { t.SetLocalScale(v); },
     [](Transform& t, Vector3 v) { t.SetLocalScale(v); }},
};

class ChangeTransform : public TransformAction {
protected:
    explicit ChangeTransform(const Change& change) : TransformAction(change.vectorID), change(change) {}

private:
    void Options(json::MemberTable& member) override {
        // Scale has no world function and so does not offer the option.
        if (change.world) member("space", space);
    }

    void Apply(Transform& transform, Vector3 value) const override {
        (space == SpaceType::local ? change.local : change.world)(transform, value);
    }

    const Change& change;
    // Scale never reads the option and keeps this zero value, which must be SpaceType::local
    // because its world function is null.
    SpaceType space{};
};

// The order is shared with EnumNames and kSideTurns, which are both indexed by the value; change
// all three together.
enum class Side { Front, Back, Left, Right, Top, Bottom };
constexpr auto EnumNames(Side) {
    return std::array{"Front", "Back", "Left", "Right", "Top", "Bottom"};
}
// The Euler angles that bring each side to the front.
constexpr Vector3 kSideTurns[] = {{0, 0, 0}, {0, 180, 0}, {0, 90, 0}, {0, -90, 0}, {90, 0, 0}, {-90, 0, 0}};

class LookAt final : public TransformAction {
public:
    LookAt() : TransformAction("targetcoordinates") {}

private:
    void Options(json::MemberTable& member) override { member("side", side); }

    void Apply(Transform& transform, Vector3 point) const override {
        // Aims the front first. The turn below is made about the object's own axes and so starts
        // from this pose: Back adds 180 degrees about y, which leaves the back facing the point.
        transform.LookAt(point);
        // A graph may give the side as any number.
        const auto index = static_cast<std::size_t>(side);
        // A negative number becomes a huge index in the cast, so this one test catches -1 as well
        // as 9. Only the number is logged then, and the object stays with its front to the point.
        if (index >= std::size(kSideTurns)) return LogInfo("{}", static_cast<int>(side));
        LogInfo("{}", EnumNames(side)[index]);
        transform.Rotate(FromEuler(kSideTurns[index]), Space::Self);
    }

    Side side{};
};

}  // namespace

void RegisterTransformActions() {
    RegisterFamily<ChangeTransform, kChanges>();
    RegisterModule<LookAt>("Actions.LookAt");
}

}  // namespace quor::behaviour
