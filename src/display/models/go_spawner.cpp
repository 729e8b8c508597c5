#include "display/models/go_spawner.h"

#include <map>

#include "display/models/quor_one_file.h"
#include "platform/core/completion.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/model_bundle_loader.h"
#include "store/file_digest.h"

namespace quor {
namespace {

struct CachedFile {
    std::string digest;
    std::shared_ptr<QuorOneFile> file;
};

// By path, for the life of the process.
std::map<std::string, CachedFile>& ModelFileCache() {
    static std::map<std::string, CachedFile> cache;
    return cache;
}

// The digest is the file's own, not its record's: after a failed download the two differ.
Task<std::shared_ptr<QuorOneFile>> LoadThroughCache(std::string path) {
    const auto found = ModelFileCache().find(path);
    CachedFile current =
        co_await RunOnWorker([path, known = found == ModelFileCache().end() ? CachedFile() : found->second,
                              loader = Engine::Current().device.Share<ModelBundleLoader>()] {
            const std::string digest = FileDigest(path);
            return known.file && known.digest == digest
                       ? known
                       : CachedFile{digest, QuorOneFile::Load(path, *loader)};
        });
    // Of two loads that ran side by side the first stays, so that all copies share their materials.
    CachedFile& cached = ModelFileCache()[path];
    if (!cached.file || cached.digest != current.digest) cached = std::move(current);
    co_return cached.file;
}

}  // namespace

GameObject* GOSpawner::SpawnedInstance() const {
    return gameObject().ChildCount() > 0 ? &gameObject().Child(0) : nullptr;
}

GameObject& GOSpawner::Spawn(QuorOneFile& data) {
    CleanUp();
    gameObject().SetActive(true);
    GameObject& model = data.SpawnObject();
    model.SetParent(&gameObject(), Keep::LocalPose);
    // The earlier model is still there until the end of the frame.
    model.SetSiblingIndex(0);
    return model;
}

Task<GameObject*> GOSpawner::SpawnNewOrFromCache(std::string path) {
    const std::shared_ptr<QuorOneFile> file = co_await LoadThroughCache(std::move(path));
    if (IsDestroyed()) co_return nullptr;
    LogInfo("GOSpawner Load Model {}", file->Name());
    co_return &Spawn(*file);
}

void GOSpawner::CleanUp() {
    if (GameObject* model = SpawnedInstance()) {
        model->SetActive(false);
        model->Destroy();
    }
    gameObject().SetActive(false);
}

}  // namespace quor
