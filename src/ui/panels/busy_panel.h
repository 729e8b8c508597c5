#pragma once

#include <string>

#include "platform/widgets/text.h"
#include "ui/panels/base_gui.h"

namespace quor {

// Covers the screen with a spinner while the app works. Its texts are plain, and are emptied
// whenever it appears: show it first, then set them.
class BusyPanel final : public BaseGUI {
public:
    // Builds the panel as a child of a canvas; it is shown until Init.
    static BusyPanel& Build(GameObject& canvas);

    void SetProgress(const std::string& text);
    void SetInfo(const std::string& text);

    Handle<Text> progressLabel, infoLabel;

private:
    void OnEnable() override;
};

}  // namespace quor
