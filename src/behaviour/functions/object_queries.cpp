/*
 * Registers the modules that read one property of a scene object. A table row holds the module's
 * name, its output socket, the type of its value and the function that reads it;
 * GameObjectFunction does the shared work of pulling the reference and calling that function.
 * ObjectQuery turns each row into a class of its own for registration.
 */
#include <array>

#include "behaviour/base_behaviour.h"
#include "behaviour/functions/functions.h"
#include "behaviour/module_registry.h"
#include "behaviour/references/game_object_reference.h"
#include "behaviour/space_type.h"
#include "platform/engine/game_object.h"
#include "platform/engine/renderer.h"
#include "platform/engine/video_player.h"

namespace quor::behaviour {
namespace {

// The unused flag is there because all queries share one function signature.
Value EnabledState(const GameObject& object, bool) {
    return object.ActiveInHierarchy();
}

Value Visibility(const GameObject& object, bool) {
    const Renderer* renderer = object.GetComponent<Renderer>();
    // An object without a renderer counts as not visible.
    return renderer && renderer->Enabled();
}

Value Position(const GameObject& object, bool inWorld) {
    return inWorld ? object.transform().Position() : object.transform().LocalPosition();
}

Value Rotation(const GameObject& object, bool inWorld) {
    return inWorld ? object.transform().EulerAngles() : object.transform().LocalEulerAngles();
}

Value Scale(const GameObject& object, bool inWorld) {
    return inWorld ? object.transform().LossyScale() : object.transform().LocalScale();
}

Value Video(const GameObject& object, bool) {
    return Handle(object.GetComponent<VideoPlayer>());
}

struct Query {
    std::string_view name;
    std::string_view outputID;
    // A function rather than a Type, so that the constant table can be built at compile time and
    // the type is fetched when a module is created.
    Type (*type)();
    Value (*onGameObject)(const GameObject&, bool inWorld);
    bool hasSpace = false;
};

// A row's index is the template argument of its ObjectQuery. Registration walks the whole table,
// so a new row needs only a larger array size.
constexpr std::array<Query, 6> kQueries{{
    {"Functions.GetEnabledState", "enabledState", TypeOf<bool>, EnabledState},
    {"Functions.GetVisibility", "visibility", TypeOf<bool>, Visibility},
    {"Functions.GetGameObjectPosition", "position", TypeOf<Vector3>, Position, true},
    {"Functions.GetGameObjectRotation", "rotation", TypeOf<Vector3>, Rotation, true},
    {"Functions.GetGameObjectScale", "scale", TypeOf<Vector3>, Scale, true},
    {"Functions.GetGameObjectVideo", "video", TypeOf<VideoPlayer>, Video, true},
}};

class GameObjectFunction : public BaseBehaviour {
protected:
    explicit GameObjectFunction(const Query& query) : query(query) {}

private:
    void Options(json::MemberTable& member) override {
        if (query.hasSpace) member("space", space);
    }

    Task<Value> ReturnValue() {
        const auto reference = co_await gameObject;
        // Without the space option, the space keeps its initial value and the query function
        // ignores the flag.
        if (reference) co_return query.onGameObject(reference->GetGameObject(), space == SpaceType::world);
        LogErrorToFile("GameObject is null");
        // A missing reference is logged and answered with the zero value of the row's type, so the
        // pull goes on instead of failing.
        co_return Value::ZeroOf(query.type());
    }

    // Refers to a table row, which lives as long as the program. It must stay declared before the
    // output, whose initialiser reads the id and type from it.
    const Query& query;
    In<GameObjectReference> gameObject{this, "gameObject"};
    Out<Value> result{this, query.outputID, &GameObjectFunction::ReturnValue, query.type()};
    SpaceType space{};
};

template <std::size_t I>
struct ObjectQuery final : GameObjectFunction {
    ObjectQuery() : GameObjectFunction(kQueries[I]) {}
};

}  // namespace

void RegisterObjectQueries() {
    // The index arrives as a constant carried by the type of i, which is why it can serve as a
    // template argument.
    ForEachIndex<kQueries.size()>([](auto i) { RegisterModule<ObjectQuery<i>>(kQueries[i].name); });
}

}  // namespace quor::behaviour
