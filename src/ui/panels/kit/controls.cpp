#include "ui/panels/kit/controls.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/widgets/mask.h"
#include "ui/language/localization_button.h"
#include "ui/panels/kit/containers.h"
#include "ui/panels/kit/elements.h"

namespace quor::kit {
namespace {

using namespace theme;

constexpr float kActionButtonSize = 64;
constexpr float kFieldHeight = 52;
constexpr Vector2 kTrackSize{48, 28};
constexpr float kKnobSize = 20;
constexpr float kSwitchSeconds = 0.12f;

// Outlines a text field while it has the keyboard.
class FocusRing final : public Component {
    void LateUpdate() override {
        const Node field = gameObject();
        field.Get<InputField>().IsFocused() ? field.Border(kAccent, 1.5f) : field.Border(kOutline);
    }
};

// Makes a switch's track, and the knob on it, follow a toggle.
class SwitchLook final : public Component {
public:
    SwitchLook(Toggle& toggle, Image& track, Image& knob) : toggle(toggle), track(track), knob(knob) {}

private:
    void Start() override { travel = toggle->IsOn() ? 1 : 0; }
    void LateUpdate() override {
        const bool on = toggle->IsOn();
        travel =
            std::clamp(travel + (on ? 1 : -1) * Engine::Current().DeltaTime() / kSwitchSeconds, 0.0f, 1.0f);
        knob->rectTransform().SetAnchoredPosition({(travel - 0.5f) * (kTrackSize.x - kTrackSize.y), 0});
        track->color = on ? kAccent : kOutline;
        knob->color = on ? kOnAccent : kTextMuted;
    }

    Handle<Toggle> toggle;
    Handle<Image> track, knob;
    float travel = 0;
};

Node Pill(Node parent, std::string id, std::string icon, Color fill, Color ink, Color press) {
    const Node pill =
        Row(parent, kSpaceS).Named("Button").MinHeight(kTouchTarget).Padding({kSpaceXL, kSpaceS});
    pill.Align(anchor::kCenter).Background(fill, kTouchTarget / 2);
    if (!icon.empty()) Symbol(pill, std::move(icon), ink, 20);
    const Node label = Localized(pill, std::move(id), kLabel, ink).Align(anchor::kCenter).Lines(2);
    pill->AddComponent<LocalizationButton>()._textField = label.Get<LocalizationText>();
    return pill.Clickable(press);
}

}  // namespace

Node FilledButton(Node parent, std::string id, std::string icon) {
    return Pill(parent, std::move(id), std::move(icon), kAccent, kOnAccent, kPressOnAccent);
}

Node TonalButton(Node parent, std::string id, std::string icon) {
    return Pill(parent, std::move(id), std::move(icon), kSurfaceHigh, kText, kPress);
}

Node TextButton(Node parent, std::string id, std::string icon) {
    return Pill(parent, std::move(id), std::move(icon), Color::Clear(), kAccent, kAccentSoft)
        .Padding({kSpaceL, kSpaceS});
}

Node IconButton(Node parent, std::string icon, Color color) {
    const Node button = Box(parent).Named("IconButton").Size(kTouchTarget).Background(Color::Clear(), kRound);
    Symbol(button, std::move(icon), color);
    return button.Clickable();
}

Node GlassButton(Node parent, std::string icon) {
    return IconButton(parent, std::move(icon)).Background(kGlass, kRound).Border(kPress);
}

Node ActionButton(Node parent, std::string icon) {
    const Node button = Box(parent).Named("ActionButton").Size(kActionButtonSize).Background(kAccent, kRound);
    Symbol(button, std::move(icon), kOnAccent, kActionButtonSize / 2);
    return button.Raised().Clickable(kPressOnAccent);
}

Node ListRow(Node parent, std::string icon, std::string id, Color color) {
    const Node row = Row(parent, kSpaceL).Named("ListRow").Height(kRowHeight).Padding({kSpaceL, 0});
    Symbol(row, std::move(icon), color == kText ? kTextMuted : color);
    Localized(row, std::move(id), kBody, color).Lines(1).Grow();
    return row.Background(Color::Clear(), kRadiusM).Clickable();
}

Node LinkCard(Node parent, std::string icon, std::string titleId, std::string textId) {
    const Node card = Row(parent, kSpaceL).Named("LinkCard").Padding({kSpaceL, kSpaceL, kSpaceM, kSpaceL});
    Badge(card, std::move(icon));
    const Node texts = Column(card, 2).Grow();
    Localized(texts, std::move(titleId), kTitle);
    Localized(texts, std::move(textId), kCaption, kTextMuted);
    Symbol(card, "chevron_right", kTextMuted);
    return card.Background(kSurface, kRadiusM).Clickable();
}

Node TextField(Node parent, std::string placeholderId, std::string icon) {
    const Node field = Row(parent, kSpaceM).Named("TextField").Height(kFieldHeight).Padding({kSpaceL, 0});
    field.Background(kBackground, kRadiusS).Border(kOutline);
    if (!icon.empty()) Symbol(field, std::move(icon), kTextMuted, 20);
    const Node viewport = Box(field).Named("TextArea").Height(kFieldHeight).Grow();
    viewport->AddComponent<RectMask>();
    const Node placeholder = Localized(viewport, std::move(placeholderId), kBody, kTextMuted).Lines(1);
    Text& text = Label(viewport, {}).Named("Text").Get<Text>();
    text.SetWordWrap(false);
    field->AddComponent<InputField>().SetParts(text, &placeholder.Named("Placeholder").Get<Text>());
    field->AddComponent<FocusRing>();
    return field;
}

Node PasswordField(Node parent, std::string placeholderId) {
    const Node field = TextField(parent, std::move(placeholderId), "lock");
    field.Get<InputField>().password = true;
    return field;
}

Node SwitchRow(Node parent, std::string id) {
    const Node row = Row(parent, kSpaceM).Named("SwitchRow").MinHeight(kTouchTarget);
    Localized(row, std::move(id)).Grow();
    const Node track =
        Box(row).Named("Track").Width(kTrackSize.x).Height(kTrackSize.y).Background(kOutline, kRound);
    const Node knob =
        Box(track).Named("Knob").Pin(anchor::kCenter, Vector2(kKnobSize)).Background(kTextMuted, kRound);
    Toggle& toggle = row->AddComponent<Toggle>();
    toggle.targetGraphic = track.Get<Image>();
    toggle.pressColor = kPress;
    row->AddComponent<SwitchLook>(toggle, track.Get<Image>(), knob.Get<Image>());
    return row;
}

}  // namespace quor::kit
