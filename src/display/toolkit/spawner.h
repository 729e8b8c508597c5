#pragma once

#include "platform/engine/game_object.h"

namespace quor {

class QuorOneFile;

// Holds one model and scales itself so that the model's largest size is ModelSize.
class Spawner final : public Component {
public:
    explicit Spawner(float modelSize = 1) : _modelSize(modelSize) {}

    GameObject& LoadModel(QuorOneFile& data);
    void CleanUp();

    float ModelSize() const { return _modelSize; }
    void SetModelSize(float size);
    GameObject* SpawnedObject() const { return _go.Get(); }

private:
    void Rescale();

    float _modelSize;
    Handle<GameObject> _go;
};

}  // namespace quor
