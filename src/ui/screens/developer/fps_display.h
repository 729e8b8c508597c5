#pragma once

#include "platform/widgets/text.h"

namespace quor {

// On any object: draws the smoothed frame time and rate in the screen's upper right corner.
class FPSDisplay final : public Component {
    void Awake() override;
    void OnEnable() override { overlay->SetActive(true); }
    void OnDisable() override { overlay->SetActive(false); }
    void OnDestroy() override;
    void Update() override;

    float deltaTime = 0;
    Handle<GameObject> overlay;
    Handle<Text> label;
};

}  // namespace quor
