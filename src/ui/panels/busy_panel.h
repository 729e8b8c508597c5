#pragma once

#include <string>

#include "platform/widgets/text.h"
#include "store/busy_indicator.h"
#include "ui/panels/base_gui.h"

namespace quor {

// Covers the screen with a spinner while the app works. Jobs show it through Hold and the hold that
// gives; there is no way around them.
class BusyPanel final : public BaseGUI, public BusyIndicator {
public:
    // Builds the panel as a child of a canvas; it is shown until Init.
    static BusyPanel& Build(GameObject& canvas);

    Handle<Text> progressLabel, infoLabel;

private:
    void Show(BlendMode mode) override { BaseGUI::Show(mode); }
    void Hide(BlendMode mode) override { BaseGUI::Hide(mode); }
    void Appear(BlendMode mode) override { Show(mode); }
    void Disappear(BlendMode mode) override { Hide(mode); }
    void WriteProgress(const std::string& text) override;
    void WriteInfo(const std::string& text) override;
    void OnEnable() override;
    void SetLabel(const Handle<Text>& label, const std::string& text);

    Handle<GameObject> labels;
};

}  // namespace quor
