#pragma once

#include <string>

#include "platform/widgets/canvas_group.h"
#include "platform/widgets/image.h"
#include "platform/widgets/toggle.h"

namespace quor {

// What the two screens before the main scene share: an overlay that fades, and a toggle by which the
// user chooses to skip the screen.
class EntryScreen : public Component {
public:
    std::string mainSceneName = "MainScene";
    float logoFadeInDuration = 1;  // seconds
    float logoShowDuration = 2;
    float logoFadeOutDuration = 1;
    Handle<Image> blackImage;  // the overlay; its object has a CanvasGroup
    Handle<Toggle> showIntroNextTimeToggle;
    Handle<GameObject> introUiControls;  // off when the user has chosen to skip the screen

protected:
    // Shows the overlay and takes its opacity linearly from one value to the other.
    Task<> FadeOverlay(float from, float to, float seconds);
    // A choice is stored as the presence of its key.
    static void SavePrefs(const std::string& key, bool chosen);
};

}  // namespace quor
