/*
 * Gives workflows thirteen actions that each write a value into a referenced variable, all with
 * the same code. A table row holds the registered name, the key of the reference input and the
 * type; a template numbered by row makes a class of each, and registration walks the same table.
 */
#include <array>
#include <utility>

#include "behaviour/actions/actions.h"
#include "behaviour/module_registry.h"
#include "behaviour/references/references.h"
#include "behaviour/workflow_behaviour.h"

namespace quor::behaviour {
namespace {

struct SetterKind {
    std::string_view name;
    std::string_view inputRefKey;
    Type (*type)();
};

// The size must match the rows: with fewer rows than 13 it would still compile, and the rest would
// have a null type function.
constexpr std::array<SetterKind, 13> kKinds{{
    {"Actions.SetAssetPack", "assetpackreference", TypeOf<AssetPackReference>},
    {"Actions.SetAudio", "audioreference", TypeOf<AudioReference>},
    {"Actions.SetBool", "boolreference", TypeOf<bool>},
    {"Actions.SetColor", "colorreference", TypeOf<ColorString>},
    {"Actions.SetGameObject", "gameobjectreference", TypeOf<GameObjectReference>},
    {"Actions.SetMaterial", "materialreference", TypeOf<MaterialReference>},
    {"Actions.SetNumber", "numberreference", TypeOf<float>},
    {"Actions.SetString", "stringreference", TypeOf<std::string>},
    {"Actions.SetTexture", "texturereference", TypeOf<TextureReference>},
    {"Actions.SetVector2", "vector2reference", TypeOf<Vector2>},
    {"Actions.SetVector3", "vector3reference", TypeOf<Vector3>},
    {"Actions.SetVector4", "vector4reference", TypeOf<Vector4>},
    {"Actions.SetVideo", "videoreference", TypeOf<VideoReference>},
}};

class SetVariable : public Action {
protected:
    explicit SetVariable(const SetterKind& kind)
        : value(this, "value", kind.type()), reference(this, kind.inputRefKey, kind.type()) {}

private:
    // Without a coroutine while the value answers at once, as it mostly does.
    Task<> Perform() override {
        // The value is requested once; the same pull is either read here or moved into SetLater.
        Pull<Value> pulled = value.Request();
        if (!pulled.await_ready()) return SetLater(std::move(pulled));
        reference.SetValue(pulled.await_resume());
        return {};
    }
    // Takes the pull by value, so that it lives in the coroutine's frame for as long as the wait
    // lasts.
    Task<> SetLater(Pull<Value> pulled) { reference.SetValue(co_await pulled); }

    In<Value> value;
    InRef reference;
};

// Each row needs a class of its own, because ClassName and Clone look a module up by its typeid.
template <std::size_t I>
struct SetVariableOfKind final : SetVariable {
    SetVariableOfKind() : SetVariable(kKinds[I]) {}
};

}  // namespace

void RegisterVariableActions() {
    ForEachIndex<kKinds.size()>([](auto i) { RegisterModule<SetVariableOfKind<i>>(kKinds[i].name); });
}

}  // namespace quor::behaviour
