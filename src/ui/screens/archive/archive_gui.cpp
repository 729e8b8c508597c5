#include "ui/screens/archive/archive_gui.h"

#include "platform/core/errors.h"
#include "scene/hello_ar_core.h"
#include "ui/language/localization_service.h"
#include "ui/screens/archive/archive.h"

namespace quor {
namespace {

constexpr Color kFilterOnColor{0.745f, 0.8156f, 0, 1};

}  // namespace

void ArchiveGUI::InitControls() {
    locationToggle->onValueChanged.Add(*this, [this](bool on) { LocationScannerToggle(on); });
    scrollViewHelper->Init([archive = Root().archive] { archive->OnRefresh().Detach(); });
    noEntryNote->SetText(LocalizationService::Instance().GetTranslatedText("NO_CONTENT_AVAILABLE"));
    EntryListGUI::InitControls();
}

void ArchiveGUI::LocationScannerToggle(bool filterByLocation) {
    ShowFilterState(filterByLocation);
    HelloARCore& root = Root();
    if (filterByLocation) {
        root.archive->Leave();
        root.ActivateLocationScanner();
        return;
    }
    HideErrorPanel();
    root.DeactivateLocationScanner();
    root.archive->Return().Detach();
}

bool ArchiveGUI::ResetLocationFilter() {
    if (!locationToggle->IsOn()) return false;
    locationToggle->SetOnWithoutNotify(false);
    ShowFilterState(false);
    return true;
}

void ArchiveGUI::ShowFilterState(bool on) {
    RectTransform& knob = toggleImage->rectTransform();
    knob.SetAnchoredPosition(knob.AnchoredPosition() + Vector2(on ? kKnobTravel : -kKnobTravel, 0));
    Require(knob.gameObject().Parent()->GetComponent<Image>()).color = on ? kFilterOnColor : Color::White();
}

}  // namespace quor
