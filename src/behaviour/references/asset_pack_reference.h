#pragma once

#include <string>

#include "platform/engine/forward.h"
#include "platform/engine/object.h"
#include "util/json/forward.h"

namespace quor::behaviour {

// One load of an asset pack. One that was read from JSON has neither id nor root.
class AssetPackReference {
public:
    AssetPackReference() = default;
    // Makes a new id and appends it to the root's name.
    explicit AssetPackReference(GameObject* root);

    const std::string& Id() const { return id; }
    // Throws Error when there is none or it is destroyed.
    GameObject& GetRootGameObject() const;

    void Members(json::MemberTable&) {}

private:
    std::string id;
    Handle<GameObject> goRoot;
};

}  // namespace quor::behaviour
