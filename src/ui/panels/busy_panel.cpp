#include "ui/panels/busy_panel.h"

#include "ui/panels/kit.h"

namespace quor {

BusyPanel& BusyPanel::Build(GameObject& canvas) {
    using namespace kit;
    using namespace theme;
    const Node layer = Layer(canvas, "BusyPanel").Background(kBackground.WithAlpha(0.88f));

    // The spinner stays where it is, whatever the texts below it say.
    const Node middle = Column(layer).Padding(kSpaceXXL);
    Spacer(middle).Grow(4);
    Spinner(middle, 56);
    const Node texts = Column(middle, kSpaceXS).Padding({0, kSpaceXL, 0, 0}).MaxWidth(kDialogWidth).Grow(5);
    const Node progress = Label(texts, "", kHeadline).Align(anchor::kCenter);
    const Node info = Label(texts, "", kBody, kTextMuted).Align(anchor::kCenter).Lines(6);

    BusyPanel& panel = layer->AddComponent<BusyPanel>();
    progress.As("progressLabel", panel.progressLabel);
    info.As("infoLabel", panel.infoLabel);
    return panel;
}

void BusyPanel::SetProgress(const std::string& text) {
    if (progressLabel) progressLabel->SetText(text);
}

void BusyPanel::SetInfo(const std::string& text) {
    if (infoLabel) infoLabel->SetText(text);
}

void BusyPanel::OnEnable() {
    SetProgress("");
    SetInfo("");
}

}  // namespace quor
