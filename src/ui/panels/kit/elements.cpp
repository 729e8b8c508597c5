#include "ui/panels/kit/elements.h"

#include "ui/panels/kit/containers.h"
#include "ui/panels/kit/spinner.h"

namespace quor::kit {

using namespace theme;

Node Label(Node parent, std::string text, const TextStyle& style, Color color) {
    const Node label = Box(parent).Named("Label");
    label->AddComponent<Text>(std::move(text), style, color).alignment = anchor::kLeft;
    return label;
}

Node Localized(Node parent, std::string id, const TextStyle& style, Color color) {
    const Node label = Label(parent, {}, style, color);
    label->AddComponent<LocalizationText>(std::move(id));
    return label;
}

Node Symbol(Node parent, std::string icon, Color color, float size) {
    const Node symbol = Box(parent).Named("Icon");
    symbol->AddComponent<Icon>(std::move(icon), size, color);
    return symbol;
}

Node Badge(Node parent, std::string icon, float side, Color color) {
    const Node badge =
        Box(parent).Named("Badge").Size(side).Background(color.WithAlpha(kAccentSoft.a), side * 0.3f);
    Symbol(badge, std::move(icon), color, side * 0.55f);
    return badge.PassTouches();
}

Node Picture(Node parent, float radius) {
    const Node picture = Box(parent).Named("Picture").Background(Color::White(), radius).PassTouches();
    picture.Get<Image>().fit = ImageFit::Cover;
    return picture;
}

Node Divider(Node parent) {
    return Box(parent).Named("Divider").Height(1).Background(kOutline).PassTouches();
}

Node Spacer(Node parent) {
    return Box(parent).Named("Spacer").Grow();
}

Node Gap(Node parent, float size) {
    return Box(parent).Named("Gap").Size(size);
}

Node Spinner(Node parent, float size) {
    const Node spinner = Box(parent).Named("Spinner").Size(size);
    spinner->AddComponent<SpinnerArc>(kAccent);
    return spinner;
}

Node Banner(Node parent, std::string icon, std::string id, Color color) {
    const Node banner = Row(parent, kSpaceM).Named("Banner").Padding({kSpaceL, kSpaceM});
    Symbol(banner, std::move(icon), color);
    Localized(banner, std::move(id)).Grow();
    return banner.Background(color.WithAlpha(kAccentSoft.a), kRadiusM);
}

}  // namespace quor::kit
