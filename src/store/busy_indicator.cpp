/*
 * Passes one panel from job to job. Each claim pairs a weak pointer to the panel's self cell with
 * a visit begun on the panel's own Visits: Owner tells whether the panel still exists, Panel
 * whether this claim is also the current one. Writing and hiding go through Panel, renewing
 * through Owner.
 */
#include "store/busy_indicator.h"

namespace quor {

BusyIndicator* BusyHold::Owner() const {
    if (!claim) return nullptr;
    // The lock keeps the cell alive, not the panel; the panel's destructor writes null into the
    // cell, so a cell locked here can still give null.
    const std::shared_ptr<BusyIndicator* const> panel = claim->panel.lock();
    return panel ? *panel : nullptr;
}

BusyIndicator* BusyHold::Panel() const {
    return claim && claim->visit.Lasts() ? Owner() : nullptr;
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
    // Copies share the claim, so the new visit makes every copy of this hold current again.
    if (BusyIndicator* panel = Owner()) claim->visit = panel->Take(mode);
}

BusyHold BusyIndicator::Hold(BlendMode mode) {
    BusyHold hold;
    hold.claim = std::make_shared<BusyHold::Claim>(BusyHold::Claim{self, Take(mode)});
    return hold;
}

Visit BusyIndicator::Take(BlendMode mode) {
    Visit claim = holds.Begin();
    Appear(mode);
    // The panel may still be up for the job before, whose words are not this one's.
    WriteProgress("");
    WriteInfo("");
    return claim;
}

void BusyIndicator::Release() {
    holds.End();
    Disappear(BlendMode::INSTANT);
}

}  // namespace quor
