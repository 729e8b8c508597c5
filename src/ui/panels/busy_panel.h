#pragma once

#include <string>

#include "platform/widgets/text.h"
#include "store/busy_indicator.h"
#include "ui/panels/base_gui.h"

namespace quor {

// Covers the screen with a spinner while the app works. Its texts are plain, and are emptied
// whenever it appears: show it first, then set them.
class BusyPanel final : public BaseGUI, public BusyIndicator {
public:
    // Builds the panel as a child of a canvas; it is shown until Init.
    static BusyPanel& Build(GameObject& canvas);

    void ShowAtOnce() override { Show(BlendMode::INSTANT); }
    void HideAtOnce() override { Hide(BlendMode::INSTANT); }
    void SetProgress(const std::string& text) override;
    void SetInfo(const std::string& text) override;

    Handle<Text> progressLabel, infoLabel;

private:
    void OnEnable() override;
    void SetLabel(const Handle<Text>& label, const std::string& text);

    Handle<GameObject> labels;
};

}  // namespace quor
