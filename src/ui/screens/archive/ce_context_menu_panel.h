#pragma once

#include <functional>

#include "platform/widgets/button.h"
#include "ui/panels/base_gui.h"

namespace quor {

// The menu of one listed entry. The list's owner says what it offers.
class CEContextMenuPanel final : public BaseGUI {
public:
    using Action = std::function<void()>;
    struct Actions {
        Action onDetail, onDownload, onRefresh, onClearData, onRemove, onPlay;
    };

    using BaseGUI::Show;
    // Shows a button for each action that is given, and stays hidden without any. An action runs
    // after the fade-out has begun.
    void Show(Actions actions);

    Handle<Button> detailButton, downloadButton, refreshButton, clearDataButton, removeButton, playButton;
    Handle<Button> blockButton;

private:
    void Offer(Button& button, Action action);
};

}  // namespace quor
