#pragma once

#include <string>
#include <string_view>

#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "ui/screens/forward.h"

namespace quor {

class TLogEntry final : public Component {
public:
    void SetLabel(std::string text) { label->SetText(std::move(text)); }

    Handle<Text> label;
};

// A log on the screen, whose object is on only in developer mode.
class Tlog final : public Component {
public:
    static constexpr std::size_t kMaxCharacters = 15000;

    // The scene's panel, which this switches on in developer mode. Logs an error when there is none.
    static Tlog* Instance();

    // Adds an entry, also while the panel is off. `color` is as in a <color> tag.
    void Log(std::string_view msg, std::string_view color);
    void Cleanup();

    Handle<Button> toggleButton, clearButton;
    Handle<GameObject> scrollView, contentList;
    Prefab<TLogEntry> tlogEntryPrefab;

private:
    void Start() override;
};

}  // namespace quor
