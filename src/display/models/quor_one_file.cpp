/*
 * Turns a packaged model file into objects in the scene. The bundle from its JSON is decoded and
 * given to the loader for a template, and a spawn is an instance of that template. Keeping the
 * template drops the bundle, so ReadTemplate fails from then on and callers test goTemplate first.
 * Reading is const and can run on a worker, while keeping and spawning change the object.
 */
#include "display/models/quor_one_file.h"

#include "platform/core/completion.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/material.h"
#include "platform/engine/material_properties.h"
#include "platform/engine/model_bundle_loader.h"
#include "platform/engine/renderer.h"
#include "util/base64.h"
#include "util/json/json_serializer.h"

namespace quor {

QuorOneFile::QuorOneFile(std::string_view bundle, std::string name, std::string prefabPath,
                         GameObjectDescription prefabDescription)
    : name(std::move(name)),
      prefabPath(std::move(prefabPath)),
      assetbundleBase64Data(ToBase64(bundle)),
      prefabDescription(std::move(prefabDescription)) {}

std::shared_ptr<QuorOneFile> QuorOneFile::FromFile(const std::string& path) {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) throw Error("Could not read the model file " + path);
    return FromJson<std::shared_ptr<QuorOneFile>>(*text);
}

std::shared_ptr<QuorOneFile> QuorOneFile::Load(const std::string& path, const ModelBundleLoader& loader) {
    std::shared_ptr<QuorOneFile> file = FromFile(path);
    if (!file) throw Error(path + " is not a packaged model file");
    // With the template kept here, a later SpawnObject need not load anything on its own thread.
    file->KeepTemplate(file->ReadTemplate(loader));
    return file;
}

std::string QuorOneFile::AssetbundleData() const {
    // The byte array goes before the Base64 text when a file has both. After KeepTemplate both are
    // empty, and so is the result.
    if (assetbundleData.empty()) return FromBase64(assetbundleBase64Data);
    return {assetbundleData.begin(), assetbundleData.end()};
}

ModelTemplate QuorOneFile::ReadTemplate(const ModelBundleLoader& loader) const {
    try {
        const std::string bundle = AssetbundleData();
        if (bundle.empty()) throw Error("The file holds no bundle");
        return loader.Load(bundle, prefabPath);
    } catch (const std::exception& error) {
        // Puts the model's name, cut to 100 characters, before whatever went wrong in decoding or
        // loading.
        throw Error(fmt::format("Model \"{:.100}\": {}", name, error.what()));
    }
}

void QuorOneFile::KeepTemplate(ModelTemplate loaded) {
    goTemplate = std::make_shared<const ModelTemplate>(std::move(loaded));
    // Swapping with a temporary gives the memory back; clear() would keep the capacity.
    std::vector<std::uint8_t>().swap(assetbundleData);
    std::string().swap(assetbundleBase64Data);
}

GameObject& QuorOneFile::SpawnObject() {
    const Engine& engine = Engine::Current();
    if (!goTemplate) KeepTemplate(ReadTemplate(engine.device.Get<ModelBundleLoader>()));
    GameObject& copy = goTemplate->Instantiate(engine.scene());
    ChangeShaders(copy);
    copy.transform().SetLocalPosition({});
    copy.transform().SetLocalRotation({});
    copy.transform().SetLocalScale(Vector3(1));
    return copy;
}

Task<GameObject*> QuorOneFile::SpawnObjectAsync() {
    if (!goTemplate) {
        // The job gets its own copy: another spawn may let go of this one's bundle meanwhile.
        ModelTemplate loaded = co_await RunOnWorker(
            [file = *this, loader = Engine::Current().device.Share<ModelBundleLoader>()] {
                return file.ReadTemplate(*loader);
            });
        // Another spawn may have kept its template during the wait. That one stays and this one is
        // dropped.
        if (!goTemplate) KeepTemplate(std::move(loaded));
    }
    co_return &SpawnObject();
}

void QuorOneFile::ChangeShaders(const GameObject& object) {
    for (const Renderer* renderer : object.GetComponentsInChildren<Renderer>(Inactive::Include)) {
        for (const auto& material : renderer->sharedMaterials) {
            if (!material) continue;
            const std::string_view shader = material->shader->name;
            // A shader is kept only if Find knows its name and it is neither of these two, so a
            // material with an unknown shader goes to the lit one as well.
            if (Shader::Find(shader) && shader != "Standard" && shader != "Unlit/Color") continue;
            material->shader = &Shader::Lit();
            material->SetColor(property::kBaseColor, material->MainColor());
        }
    }
}

void QuorOneFile::Members(json::MemberTable& member) {
    member("name", name);
    member("prefabPath", prefabPath);
    // Both forms of the bundle are empty once the template is kept, so an object must be written
    // out before that to carry its model.
    member.Array("assetbundleData", assetbundleData);
    member("assetbundleBase64Data", assetbundleBase64Data);
    member("prefabDescription", prefabDescription);
}

}  // namespace quor
