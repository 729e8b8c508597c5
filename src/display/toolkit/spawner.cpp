/*
 * Swaps the held model for a new one and fits it to the wanted size through the spawner's own
 * scale, which Rescale works out anew for a new model or a new size.
 */
#include "display/toolkit/spawner.h"

#include "display/framing.h"
#include "display/game_object_extension.h"
#include "display/models/quor_one_file.h"
#include "platform/core/log.h"

namespace quor {

GameObject& Spawner::LoadModel(QuorOneFile& data) {
    gameObject().SetActive(true);
    LogInfo("Load Model {}", data.Name());
    if (_go) {
        _go->name = "[DELETED]";
        _go->Destroy();
    }
    _go = data.SpawnObject();
    Rescale();
    // Keeping the local pose lets the spawner's new scale act on the model.
    _go->SetParent(&gameObject(), Keep::LocalPose);
    return *_go;
}

void Spawner::CleanUp() {
    if (_go) _go->Destroy();
    gameObject().SetActive(false);
}

void Spawner::SetModelSize(float size) {
    _modelSize = size;
    Rescale();
}

void Spawner::Rescale() {
    // Without a model the size is just remembered, and the next LoadModel applies it.
    if (!_go) return;
    // A held model must be measured without the scale that it was given the last time.
    transform().SetLocalScale(Vector3(1));
    const float size = LargestSize(GameObjectExtension::GetBounds(*_go));
    // A model of size 4 with a _modelSize of 1 gives 0.25. One without extent gets 0, which avoids
    // a division by zero.
    const float factor = size == 0 ? 0 : _modelSize / size;
    transform().SetLocalScale(Vector3(factor));
    LogInfo("Local scale ({0:.1f}, {0:.1f}, {0:.1f})", factor);
}

}  // namespace quor
