/*
 * Gives each load of a pack an id of its own and a root name that carries it, so paths built from
 * that name differ between loads.
 */
#include "behaviour/references/asset_pack_reference.h"

#include "platform/core/errors.h"
#include "platform/core/guid.h"
#include "platform/core/log.h"
#include "platform/engine/game_object.h"

namespace quor::behaviour {

AssetPackReference::AssetPackReference(GameObject* root) : id(NewGuid()), goRoot(root) {
    if (root) {
        root->name += "_" + id;
    } else {
        LogInfo("root is null!______________________________________________!");
    }
}

GameObject& AssetPackReference::GetRootGameObject() const {
    // Tested at each call, since the root may be destroyed later.
    if (!goRoot) throw Error("AssetPack Not set yet");
    return *goRoot;
}

}  // namespace quor::behaviour
