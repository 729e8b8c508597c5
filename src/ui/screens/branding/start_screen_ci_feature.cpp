#include "ui/screens/branding/start_screen_ci_feature.h"

namespace quor {
namespace {

void Style(const std::vector<Handle<Text>>& texts, const Font& font, Color color) {
    for (const Handle<Text>& text : texts) {
        TextStyle style = text->Style();
        style.font = font;
        text->SetStyle(style);
        text->color = color;
    }
}

void Tint(const std::vector<Handle<Graphic>>& graphics, Color color) {
    for (const Handle<Graphic>& graphic : graphics) graphic->color = color;
}

}  // namespace

void StartScreenCIFeature::Awake() {
    Style(textTexts, textFont, textColor);
    Style(headerTexts, headerFont, headerColor);
    Style(buttonTexts, buttonFont, buttonColor);
    Tint(icons, iconColor);
    Tint(topicDots, buttonColor);
    Tint(buttons, buttonColor);
    logo->sprite = logoToInsert;
}

}  // namespace quor
