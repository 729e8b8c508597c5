/*
 * Turns a declaration from a content entry into an initialised variable module of the right kind.
 * A table row gives a kind's class name, output id, value type and optional resolver, and the
 * kind's number is the row's index. RegisterVariables registers a class for each row;
 * CreateVariable finds that class by name, so registration must come first. Initialising the
 * variable then runs the resolver, which ties a reference to the container's content.
 */
#include <array>
#include <utility>

#include "behaviour/behaviour_container.h"
#include "behaviour/module_registry.h"
#include "behaviour/references/references.h"
#include "behaviour/variables/variable.h"
#include "platform/core/guid.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/game_object.h"
#include "util/json/json_serializer.h"

namespace quor::behaviour {
namespace {

using Kind = ContentEntryScopedBehaviourVariableType;

constexpr std::string_view kNoReference = "ERROR: reference is null (check variable names in webservice)";

void ResolveAssetPack(Variable& variable, const BehaviourContainer& container) {
    const auto reference = variable.GetValue().As<AssetPackReference>();
    // A missing reference and an empty id both mean the container's own pack.
    if (!reference || reference->Id().empty()) variable.SetValue(container.GetAssetPackReference());
}

void ResolveSceneObject(Variable& variable, const BehaviourContainer& container) {
    // A missing reference is passed over without a log line here, unlike in the material and
    // texture resolvers.
    if (const auto reference = variable.GetValue().As<GameObjectReference>())
        reference->PreloadGameObject(*container.RootObject);
}

void ResolveMaterial(Variable& variable, const BehaviourContainer& container) {
    const auto reference = variable.GetValue().As<MaterialReference>();
    reference ? reference->InitMaterial(container) : Log(LogLevel::Info, kNoReference);
}

void ResolveTexture(Variable& variable, const BehaviourContainer& container) {
    const auto reference = variable.GetValue().As<TextureReference>();
    LogInfo("reference of texture: {}", ToJson(reference));
    if (!reference) return Log(LogLevel::Info, kNoReference);
    if (!reference->IsFromImageAssetPack()) reference->InitTexture(container);
}

struct VariableKind {
    std::string_view name;
    std::string_view outputID;
    // A function rather than a Type, so that the table can be constexpr and the type is fetched on
    // use.
    Type (*type)();
    void (*resolve)(Variable&, const BehaviourContainer&) = nullptr;
};

// In the order of Kind.
constexpr std::array<VariableKind, 14> kKinds{{
    {"Variables.Animation", "animation", TypeOf<std::string>},
    {"Variables.AssetPackObject", "assetpack", TypeOf<AssetPackReference>, ResolveAssetPack},
    {"Variables.Audio", "audio", TypeOf<AudioSource>},
    {"Variables.Bool", "boolean", TypeOf<bool>},
    {"Variables.Color", "color", TypeOf<ColorString>},
    {"Variables.SceneObject", "gameobject", TypeOf<GameObjectReference>, ResolveSceneObject},
    {"Variables.Material", "material", TypeOf<MaterialReference>, ResolveMaterial},
    {"Variables.Number", "number", TypeOf<float>},
    {"Variables.String", "string", TypeOf<std::string>},
    {"Variables.Texture", "texture", TypeOf<TextureReference>, ResolveTexture},
    {"Variables.Vector2", "vector2", TypeOf<Vector2>},
    {"Variables.Vector3", "vector3", TypeOf<Vector3>},
    {"Variables.Vector4", "vector4", TypeOf<Vector4>},
    {"Variables.Video", "video", TypeOf<GameObjectReference>},
}};

// Rows with equal value types still get classes of their own: Animation and String both hold
// std::string.
template <std::size_t I>
struct VariableOfKind final : Variable {
    VariableOfKind() : Variable(kKinds[I].type(), kKinds[I].outputID, kKinds[I].resolve) {}
};

const VariableKind* Find(Kind kind) {
    // The cast turns a negative number into a huge index, so one comparison covers both ends: 13
    // gives Video, 14 gives null.
    return std::size_t(kind) < kKinds.size() ? &kKinds[std::size_t(kind)] : nullptr;
}

Type ClassOf(const VariableKind& kind) {
    return json::FindType("Quor.Behaviour." + std::string(kind.name));
}

}  // namespace

std::shared_ptr<Variable> CreateVariable(const BehaviourVariableData& data, BehaviourRepository& repository) {
    const VariableKind* kind = Find(data.type);
    if (!kind) return nullptr;
    // A copy, so that the entry's record does not hold on to what the reference is resolved to.
    Value initial = Value(data.defaultValue).FreshCopy();
    const bool lenient = data.type == Kind::ASSET_PACK || data.type == Kind::AUDIO;
    // For these two kinds a default of another type is dropped instead of refused; SetValue turns
    // the empty value into the type's zero.
    if (lenient && initial.GetType() != kind->type()) initial = {};
    initial.RequireType(kind->type());

    auto variable = std::static_pointer_cast<Variable>(std::shared_ptr(ClassOf(*kind)->make()));
    variable->uniqueID = NewGuid();
    // The constructor left the module without sockets, and initialisation needs this output to
    // link the value to.
    variable->output.emplace().emplace_back(SocketId(kind->outputID), kind->type(), true);
    // Comes before Initialize, because the resolver works on this value.
    variable->SetValue(std::move(initial));
    variable->Initialize(repository);
    return variable;
}

Type GetVariableType(const BehaviourVariableData& data) {
    const VariableKind* kind = Find(data.type);
    if (!kind) return nullptr;
    // Graphs name the module's class for a video, not the type of its value.
    return data.type == Kind::VIDEO ? ClassOf(*kind) : kind->type();
}

void RegisterVariables() {
    // The index arrives as a compile-time constant, so it can serve as a template argument.
    ForEachIndex<kKinds.size()>([](auto i) { RegisterModule<VariableOfKind<i>>(kKinds[i].name); });
}

}  // namespace quor::behaviour
