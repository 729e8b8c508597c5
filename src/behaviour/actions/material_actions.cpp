/*
 * Registers the actions that edit a material's numbers, colour, shader or texture, and the one
 * that puts a material into a slot of a renderer. The editing actions share a base that pulls and
 * initialises the material and then hands it to Change, where each derived type pulls its own
 * further inputs. Replaced textures and materials are recorded in components on named children of
 * the pack's root, so later actions in the same container find the same records.
 */
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "behaviour/actions/actions.h"
#include "behaviour/behaviour_container.h"
#include "behaviour/module_family.h"
#include "behaviour/references/references.h"
#include "behaviour/texture_handler.h"
#include "behaviour/value_text.h"
#include "behaviour/workflow_behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/material.h"
#include "platform/engine/material_properties.h"
#include "platform/engine/renderer.h"

namespace quor::behaviour {
namespace {

using namespace property;
using MaterialPtr = std::shared_ptr<Material>;

// The component on the last child of that name of the pack's root; the child is made when there is none.
template <class Record>
Record& RecordOf(const BehaviourContainer& container, const std::string& name) {
    GameObject& root = container.gameObject();
    // The test comes before the decrement, so the unsigned index cannot wrap: three children are
    // visited as 2, 1, 0, and a root without children skips the loop.
    for (std::size_t i = root.ChildCount(); i-- > 0;) {
        if (root.Child(i).name == name) return root.Child(i).GetOrAddComponent<Record>();
    }
    return root.CreateChild(name).AddComponent<Record>();
}

// Changes a material, and with it everything that is drawn with that material.
class MaterialAction : public Action {
    // Gets a material that is already initialised. It returns a task so that an override can await
    // its own inputs.
    virtual Task<> Change(Material& material) = 0;

    Task<> Perform() final {
        const auto reference = co_await materialInput;
        if (!reference) co_return LogErrorToFile("Material is null.");
        reference->InitMaterial(Container());
        // This shared pointer lives in the coroutine's frame and keeps the material alive while
        // Change, which gets only a reference, waits for its inputs.
        const MaterialPtr material = reference->GetMaterial();
        co_await Change(*material);
    }

    In<MaterialReference> materialInput{this, "material"};
};

struct NumberPair {
    std::string_view name;
    std::string_view firstID, firstProperty;
    std::string_view secondID, secondProperty;
};

// Each row describes one module with two numbers: "Actions.SetMaterialGloss" writes its input
// "metallic" to kMetallic and its input "smoothness" to kSmoothness.
constexpr NumberPair kNumberPairs[] = {
    {"Actions.SetMaterialAlpha", "alpha", kAlpha, "alphaclipthreshold", kAlphaClipThreshold},
    {"Actions.SetMaterialGloss", "metallic", kMetallic, "smoothness", kSmoothness},
    {"Actions.SetMaterialShading", "emission", kEmission, "occlusion", kOcclusion},
};

class SetMaterialNumbers : public MaterialAction {
protected:
    explicit SetMaterialNumbers(const NumberPair& pair)
        : pair(pair), first(this, pair.firstID), second(this, pair.secondID) {}

private:
    Task<> Change(Material& material) override {
        // The first number is written before the second is asked for, so it stays in place even if
        // the second pull fails.
        material.SetFloat(pair.firstProperty, co_await first);
        material.SetFloat(pair.secondProperty, co_await second);
    }

    // Held by reference, so the row must outlive the module; the rows of kNumberPairs are static.
    const NumberPair& pair;
    In<float> first, second;
};

struct Placement {
    std::string_view name;
    std::string_view inputID;
    // The setter to call, as a pointer to member, so that offset and tiling can share one class.
    void (Material::*set)(std::string_view, Vector2);
};

constexpr Placement kPlacements[] = {
    {"Actions.SetMaterialTextureOffset", "offset", &Material::SetTextureOffset},
    {"Actions.SetMaterialTextureTiling", "tiling", &Material::SetTextureScale},
};

class PlaceTexture : public MaterialAction {
protected:
    explicit PlaceTexture(const Placement& placement)
        : placement(placement), vector(this, placement.inputID) {}

private:
    // Works on kBaseMap whatever the shader, unlike SetMaterialTexture, which asks the shader for
    // its main texture.
    Task<> Change(Material& material) override { (material.*placement.set)(kBaseMap, co_await vector); }

    const Placement& placement;
    In<Vector2> vector;
};

class SetMaterialColor final : public MaterialAction {
    Task<> Change(Material& material) override {
        const auto text = co_await color;
        const Color value = Require(text).GetColor();
        // With the two transparent unlit shaders the colour is still read, but the material keeps
        // the main colour it has.
        const std::string_view shader = material.shader->name;
        if (shader != "Unlit/Transparent" && shader != "Unlit/Transparent Cutout")
            material.SetMainColor(value);
    }

    In<ColorString> color{this, "color"};
};

// Turns the key of a graph into a full shader name. "Glass" stays as it is, "Gold" becomes "Shader
// Graphs/Gold" and "MatCap_Plain" becomes "MatCap/Vertex/Plain". Any other key gives "Legacy
// Shaders/Diffuse", as do an empty one and "gold", because the comparison is case-sensitive.
std::string ShaderFinder(const std::string& key) {
    constexpr std::string_view kOwnNames[] = {
        kLitShader, "Unlit/Transparent", "Unlit/Transparent Cutout", "Unlit/Color", "Sliced", "Glass"};
    constexpr std::string_view kFinishes[] = {
        "Silver",    "Platinum", "Gold",          "Brass",          "Iron",
        "Aluminium", "Copper",   "Plastic_matte", "Plastic_glossy", "Plastic_transparent"};
    if (std::ranges::count(kOwnNames, key)) return key;
    if (std::ranges::count(kFinishes, key)) return "Shader Graphs/" + key;
    return key == "MatCap_Plain" ? "MatCap/Vertex/Plain" : "Legacy Shaders/Diffuse";
}

class SetMaterialShader final : public MaterialAction {
    Task<> Change(Material& material) override {
        const auto key = co_await shaderKey;
        const Shader* shader = Shader::Find(ShaderFinder(key.value_or("")));
        // The material keeps its former shader in this case.
        if (!shader) co_return LogErrorToFile("Shader not found.");
        material.shader = shader;
    }

    In<std::string> shaderKey{this, "shader"};
};

class SetMaterialTexture final : public MaterialAction {
    Task<> Change(Material& material) override {
        const auto reference = co_await texture;
        // LoadTextureFromImageAssetPack builds its references around a finished texture, so only
        // the other kinds are initialised here.
        if (!Require(reference).IsFromImageAssetPack()) reference->InitTexture(Container());
        const bool takesTexture = material.shader->name != "Unlit/Color";
        if (takesTexture) textureMap = material.shader->mainTexture;

        // Only the texture from before the first replacement is kept, to be put back.
        auto& handler = RecordOf<TextureHandler>(Container(), "textureHandler");
        // Has to happen before SetTexture below, which overwrites the very texture that is to be
        // recorded.
        if (!std::ranges::count(handler.materialsWithExchangedTextures, material.name))
            handler.AddTexture(material.GetTexture(textureMap), material.name);
        if (takesTexture) material.SetTexture(textureMap, reference->GetTexture());
    }

    std::string_view textureMap;  // of the last run that chose one
    In<TextureReference> texture{this, "texture"};
};

class SetObjectMaterial final : public Action {
    Task<> Perform() override {
        const auto target = co_await gameObject;
        const Handle<GameObject> object = Require(target).GetGameObject();
        const auto reference = co_await material;
        if (!reference) co_return LogErrorToFile("Material is null.");
        const Handle<Renderer> renderer = object->GetComponent<Renderer>();
        if (!renderer) {
            co_return LogErrorToFile(fmt::format("GameObject {} has no renderer component.",
                                                 ObjectText(object.Get(), TypeOf<GameObject>())));
        }
        // Halves go to the even neighbour in the default rounding mode: 0.5 gives slot 0, while
        // 1.5 and 2.5 both give slot 2.
        const std::int32_t index = ToInteger(std::nearbyint(co_await materialIndex));
        reference->InitMaterial(Container());

        // A reference to the renderer's own list, so the assignment below changes what is drawn.
        std::vector<MaterialPtr>& slots = renderer->sharedMaterials;
        // Negative values are turned away before the cast to an unsigned type, which would make
        // them huge.
        if (index < 0 || slots.empty()) throw OutOfRangeError("Index was outside the bounds of the array.");
        // An index past the end falls back to the first slot: with two slots, 1 stays 1 and 5
        // becomes 0.
        const std::size_t slot = std::size_t(index) < slots.size() ? std::size_t(index) : 0;
        // Must come before the assignment, which drops the slot's pointer to the old material.
        KeepFindable(slots[slot]);
        slots[slot] = reference->GetMaterial();
    }

    // Materials are looked up among the renderers, so one that is never drawn holds those taken out of use.
    void KeepFindable(MaterialPtr replaced) const {
        auto& keeper = RecordOf<MeshRenderer>(Container(), "materialHandler");
        // Repeated on each call, since RecordOf may just have made the component.
        keeper.SetEnabled(false);
        // Compares pointers, so a material that is swapped out several times is kept once.
        if (!std::ranges::count(keeper.sharedMaterials, replaced))
            keeper.sharedMaterials.push_back(std::move(replaced));
    }

    In<GameObjectReference> gameObject{this, "gameobject"};
    In<MaterialReference> material{this, "material"};
    In<float> materialIndex{this, "materialindex"};
};

}  // namespace

void RegisterMaterialActions() {
    RegisterFamily<SetMaterialNumbers, kNumberPairs>();
    RegisterFamily<PlaceTexture, kPlacements>();
    RegisterModule<SetMaterialColor>("Actions.SetMaterialColor");
    RegisterModule<SetMaterialShader>("Actions.SetMaterialShader");
    RegisterModule<SetMaterialTexture>("Actions.SetMaterialTexture");
    RegisterModule<SetObjectMaterial>("Actions.SetObjectMaterial");
}

}  // namespace quor::behaviour
