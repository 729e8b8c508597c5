#include "store/busy_indicator.h"

namespace quor {

BusyIndicator* BusyHold::Panel() const {
    if (!claim || !claim->visit.Lasts()) return nullptr;
    const std::shared_ptr<BusyIndicator* const> panel = claim->panel.lock();
    return panel ? *panel : nullptr;
}

bool BusyHold::Holds() const {
    return Panel() != nullptr;
}

void BusyHold::SetProgress(const std::string& text) const {
    if (BusyIndicator* panel = Panel()) panel->WriteProgress(text);
}

void BusyHold::SetInfo(const std::string& text) const {
    if (BusyIndicator* panel = Panel()) panel->WriteInfo(text);
}

void BusyHold::Hide(BlendMode mode) const {
    BusyIndicator* panel = Panel();
    if (!panel) return;
    panel->holds.End();
    panel->Disappear(mode);
}

void BusyHold::Renew(BlendMode mode) const {
    if (!claim) return;
    const std::shared_ptr<BusyIndicator* const> held = claim->panel.lock();
    BusyIndicator* panel = held ? *held : nullptr;
    if (!panel) return;
    claim->visit = panel->holds.Begin();
    panel->Appear(mode);
    panel->WriteProgress("");
    panel->WriteInfo("");
}

BusyHold BusyIndicator::Hold(BlendMode mode) {
    BusyHold hold;
    hold.claim = std::make_shared<BusyHold::Claim>(BusyHold::Claim{self, holds.Begin()});
    Appear(mode);
    // The panel may still be up for the job before, whose words are not this one's.
    WriteProgress("");
    WriteInfo("");
    return hold;
}

void BusyIndicator::Release() {
    holds.End();
    Disappear(BlendMode::INSTANT);
}

}  // namespace quor
