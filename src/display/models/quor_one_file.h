#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/models/game_object_description.h"
#include "platform/core/task.h"

namespace quor {

class ModelBundleLoader;
struct ModelTemplate;

// A packaged model file (docs/models.md). A worker may read it and load its template; spawning
// belongs to the main thread.
class QuorOneFile : public std::enable_shared_from_this<QuorOneFile> {
public:
    QuorOneFile() = default;
    QuorOneFile(std::string_view bundle, std::string name, std::string prefabPath,
                GameObjectDescription prefabDescription);

    // Null, with the reason logged, when the text is no model file. Throws Error when it cannot be read.
    static std::shared_ptr<QuorOneFile> FromFile(const std::string& path);
    // The file with its template loaded. Throws Error for whatever keeps it from being spawned.
    static std::shared_ptr<QuorOneFile> Load(const std::string& path, const ModelBundleLoader& loader);

    const std::string& Name() const { return name; }
    const std::string& PrefabPath() const { return prefabPath; }
    const std::optional<GameObjectDescription>& PrefabDescription() const { return prefabDescription; }
    // The bundle; empty once the template is loaded. Throws Error for a text that is not Base64.
    std::string AssetbundleData() const;

    // A copy of the model at the top of the scene. The template is loaded first when it is not yet,
    // by the second one on a worker.
    GameObject& SpawnObject();
    Task<GameObject*> SpawnObjectAsync();

    // Puts the materials of "Standard" and "Unlit/Color" on the lit shader.
    static void ChangeShaders(const GameObject& object);

    void Members(json::MemberTable& member);

private:
    ModelTemplate ReadTemplate(const ModelBundleLoader& loader) const;
    // Lets go of the bundle, which is larger than all else.
    void KeepTemplate(ModelTemplate loaded);

    std::string name;
    std::string prefabPath;
    std::vector<std::uint8_t> assetbundleData;
    std::string assetbundleBase64Data;
    std::optional<GameObjectDescription> prefabDescription;
    std::shared_ptr<const ModelTemplate> goTemplate;
};

}  // namespace quor
