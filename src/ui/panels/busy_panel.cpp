#include "ui/panels/busy_panel.h"

#include "ui/panels/kit.h"

namespace quor {

BusyPanel& BusyPanel::Build(GameObject& canvas) {
    using namespace kit;
    using namespace theme;
    constexpr float kSpinnerSize = 56, kTextWidth = 220;
    const Node layer = Layer(canvas, "BusyPanel").Background(kScrim);
    const Node card = DialogCard(layer).Spacing(kSpaceL);
    Node(*card->Parent()).Hug();
    Spinner(card, kSpinnerSize);
    // Of one width, so that the card keeps still while the numbers run.
    const Node labels = Column(card, kSpaceXS).Width(kTextWidth).Hidden();
    const Node progress = Label(labels, "", kHeadline).Align(anchor::kCenter);
    const Node info = Label(labels, "", kBody, kTextMuted).Align(anchor::kCenter).Lines(6);

    BusyPanel& panel = layer->AddComponent<BusyPanel>();
    labels.As("labels", panel.labels);
    progress.As("progressLabel", panel.progressLabel);
    info.As("infoLabel", panel.infoLabel);
    return panel;
}

void BusyPanel::WriteProgress(const std::string& text) {
    SetLabel(progressLabel, text);
}

void BusyPanel::WriteInfo(const std::string& text) {
    SetLabel(infoLabel, text);
}

void BusyPanel::SetLabel(const Handle<Text>& label, const std::string& text) {
    if (!label) return;
    label->SetText(text);
    labels->SetActive(!progressLabel->GetText().empty() || !infoLabel->GetText().empty());
}

void BusyPanel::OnEnable() {
    WriteProgress("");
    WriteInfo("");
}

}  // namespace quor
