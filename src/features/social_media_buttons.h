#pragma once

#include <string>
#include <vector>

#include "platform/widgets/button.h"
#include "ui/screens/forward.h"

namespace quor {

struct SocialMediaButton {
    Handle<Button> button;
    std::string url;
};

// A row of buttons, each of which opens a link.
class SocialMediaButtonsGUI final : public Component {
public:
    void Init();

    std::vector<SocialMediaButton> buttons;
};

class SocialMediaButtonsController final : public Component {
public:
    // Once: adds a line and the row at the end of the side menu.
    void Init();

    Prefab<SocialMediaButtonsGUI> socialMediaButtonsGUIPrefab;
    Prefab<GameObject> spacerToCopy;
    Handle<GameObject> sideMenuPanelContent;

private:
    Handle<SocialMediaButtonsGUI> socialMediaButtonsGUI;
};

}  // namespace quor
