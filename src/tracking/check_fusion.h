#pragma once

#include "platform/ar/ar_session.h"
#include "platform/engine/game_object.h"

namespace quor {

// Keeps a button switched on for exactly as long as the device can track its own position.
class CheckFusion final : public Component {
public:
    Handle<GameObject> fusionButton;

private:
    void Update() override {
        fusionButton->SetActive(ArSession::Of(scene()).PositionalDeviceTracker() != nullptr);
    }
};

}  // namespace quor
