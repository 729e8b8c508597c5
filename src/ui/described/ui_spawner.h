#pragma once

#include "platform/engine/component.h"
#include "ui/described/ui_instantiator.h"

namespace quor {
class QuorClientHandler;
}

namespace quor::described {

// Builds the UIs that the CMS lists for an asset pack, without a message bus.
class UISpawner final : public Component {
public:
    void Initialize(Handle<QuorClientHandler> clientHandler) { _clientHandler = std::move(clientHandler); }

    // Null when the record holds no tree.
    GameObject* LoadUI(const AssetPackUI& ui) const {
        return _uiInstantiator.InstantiateUIRecursively(
            std::dynamic_pointer_cast<UIInstanceDescription>(ui.uiComponents));
    }

private:
    Handle<QuorClientHandler> _clientHandler;
    UIInstantiator _uiInstantiator;
};

}  // namespace quor::described
