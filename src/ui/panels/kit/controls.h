#pragma once

#include "platform/widgets/button.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/toggle.h"
#include "ui/panels/kit/node.h"

namespace quor::kit {

// Each has a Button, and a LocalizationText below it. By falling emphasis; `icon` may be empty.
Node FilledButton(Node parent, std::string id, std::string icon = {});
Node TonalButton(Node parent, std::string id, std::string icon = {});
Node TextButton(Node parent, std::string id, std::string icon = {});

// Round, with a Button and an Icon: bare, on glass for over the camera, and large in the accent colour.
Node IconButton(Node parent, std::string icon, Color color = theme::kText);
Node GlassButton(Node parent, std::string icon);
Node ActionButton(Node parent, std::string icon);

// One line of a menu, with a Button, an Icon and a LocalizationText; more may be added at its right.
Node ListRow(Node parent, std::string icon, std::string id, Color color = theme::kText);
// A card that leads somewhere: a Button with a badge, a title, a line of explanation and a chevron.
Node LinkCard(Node parent, std::string icon, std::string titleId, std::string textId);

// Has an InputField.
Node TextField(Node parent, std::string placeholderId, std::string icon = {});
Node PasswordField(Node parent, std::string placeholderId);

// A row with a Toggle: a text, and a switch at its right.
Node SwitchRow(Node parent, std::string id);

}  // namespace quor::kit
