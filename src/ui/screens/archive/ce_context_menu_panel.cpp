#include "ui/screens/archive/ce_context_menu_panel.h"

namespace quor {

void CEContextMenuPanel::Show(Actions actions) {
    auto& [onDetail, onDownload, onRefresh, onClearData, onRemove, onPlay] = actions;
    if (!onDetail && !onDownload && !onRefresh && !onClearData && !onRemove && !onPlay) return;
    Offer(*detailButton, std::move(onDetail));
    Offer(*downloadButton, std::move(onDownload));
    Offer(*refreshButton, std::move(onRefresh));
    Offer(*clearDataButton, std::move(onClearData));
    Offer(*removeButton, std::move(onRemove));
    Offer(*playButton, std::move(onPlay));
    Offer(*blockButton, [] {});
    Show(BlendMode::BLEND);
}

void CEContextMenuPanel::Offer(Button& button, Action action) {
    button.gameObject().SetActive(bool(action));
    button.onClick.Clear();
    if (!action) return;
    button.onClick.Add(*this, [this, action = std::move(action)] {
        Hide(BlendMode::BLEND);
        action();
    });
}

}  // namespace quor
