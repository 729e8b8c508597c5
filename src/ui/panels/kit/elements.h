#pragma once

#include "platform/widgets/icon.h"
#include "ui/language/localization_text.h"
#include "ui/panels/kit/node.h"

namespace quor::kit {

// A Text; the second also has a LocalizationText.
Node Label(Node parent, std::string text, const TextStyle& style = theme::kBody, Color color = theme::kText);
Node Localized(Node parent, std::string id, const TextStyle& style = theme::kBody,
               Color color = theme::kText);

// An Icon, by its Material Icons name.
Node Symbol(Node parent, std::string icon, Color color = theme::kText, float size = theme::kIconSize);
// An icon on a tinted, rounded square.
Node Badge(Node parent, std::string icon, float side = theme::kTouchTarget, Color color = theme::kAccent);

// An Image for a sprite, which covers it; give it a size.
Node Picture(Node parent, float radius = theme::kRadiusS);

Node Divider(Node parent);
// Takes the room that is left in a row or column; a gap of a fixed size.
Node Spacer(Node parent);
Node Gap(Node parent, float size);

Node Spinner(Node parent, float size = theme::kTouchTarget);

// A row with an icon and a localised text, tinted: for hints, and with theme::kError for errors.
Node Banner(Node parent, std::string icon, std::string id, Color color = theme::kAccent);

}  // namespace quor::kit
