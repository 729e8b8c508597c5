#pragma once

#include <string>

#include "platform/engine/component.h"

namespace quor {

class QuorOneFile;

// Holds one spawned model as its first child.
class GOSpawner final : public Component {
public:
    // Null when there is none.
    GameObject* SpawnedInstance() const;

    // Each spawn replaces the earlier model, and throws Error when the new one cannot be loaded.
    GameObject& Spawn(QuorOneFile& data);
    // The model of the file at `path`, which is read on a worker unless this process has already
    // loaded it with the same content. Null when the spawner was destroyed meanwhile.
    Task<GameObject*> SpawnNewOrFromCache(std::string path);

    // Destroys the model and switches the spawner off.
    void CleanUp();

private:
    std::shared_ptr<Component> Clone() const override { return CopyOf(*this); }
};

}  // namespace quor
