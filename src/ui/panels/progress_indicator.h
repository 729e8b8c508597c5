#pragma once

#include <string>

#include "platform/widgets/text.h"

namespace quor {

// Shows its values in two texts, every frame.
class ProgressIndicator final : public Component {
public:
    void Show() { gameObject().SetActive(true); }
    void Hide() { gameObject().SetActive(false); }

    Handle<Text> progressTextGUI, infoTextGUI;
    bool showProgress = false;
    float progress = 0;  // from 0 to 1
    std::string infoText;

private:
    void Update() override;
};

}  // namespace quor
