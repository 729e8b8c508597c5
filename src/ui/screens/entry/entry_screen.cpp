#include "ui/screens/entry/entry_screen.h"

#include <algorithm>
#include <cmath>

#include "platform/core/errors.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace quor {

Task<> EntryScreen::FadeOverlay(float from, float to, float seconds) {
    blackImage->gameObject().SetActive(true);
    const Handle overlay = Require(blackImage->gameObject().GetComponent<CanvasGroup>());
    for (float t = 0; t < 1;) {
        t = seconds > 0 ? std::min(t + Engine::Current().DeltaTime() / seconds, 1.0f) : 1;
        overlay->SetAlpha(std::lerp(from, to, t));
        co_await NextFrame();
    }
}

void EntryScreen::SavePrefs(const std::string& key, bool chosen) {
    Preferences& preferences = Engine::Current().preferences;
    if (chosen == preferences.HasKey(key)) return;
    chosen ? preferences.SetInt(key, 1) : preferences.DeleteKey(key);
}

}  // namespace quor
