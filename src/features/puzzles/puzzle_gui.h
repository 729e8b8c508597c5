#pragma once

#include <functional>
#include <string>

#include "platform/engine/animation.h"
#include "platform/engine/game_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/graphic.h"
#include "ui/language/localization_text.h"
#include "ui/screens/forward.h"

// What the user sees of the puzzles.
namespace quor {

class PuzzleController;

// Pops up when a puzzle advances, and tells the controller when its animation has ended.
class PuzzleIcon final : public Component {
public:
    static constexpr const char* kClip = "PopUp";

    void Init(PuzzleController& controller);
    void Setup(std::string text) { puzzleIconLabel->SetText(std::move(text)); }
    // Plays the animation from its beginning.
    void Show();
    void Hide() { gameObject().SetActive(false); }
    void OnAnimEnded();

    Handle<Text> puzzleIconLabel;
    Handle<Animation> iconAnim;  // has the clip kClip, whose end calls OnAnimEnded

private:
    Handle<PuzzleController> puzzleController;
};

class PuzzleSideMenuEntry final : public Component {
public:
    // Once: takes its place in the menu.
    void Init(PuzzleController& controller);
    void Highlight() { iconImage->color = activeColor; }
    void UnHighlight() { iconImage->color = defaultColor; }

    Color defaultColor, activeColor;
    Handle<Graphic> iconImage;
    Handle<Button> puzzleButton;

private:
    bool initialized = false;
};

// The icon, the dot on the menu button, the side menu's entry and the panel with the last event.
class PuzzleGUI final : public Component {
public:
    // Once. The action runs after the panel's button has hidden the panel.
    void Init(PuzzleController& controller, std::function<void()> onPanelButtonClicked);
    void ShowMenuEntry(PuzzleController& controller, bool show);

    void SetupPanel(std::string title, std::string message);
    void ShowPanel() { puzzlePanelBlocker->gameObject().SetActive(true); }
    void HidePanel() { puzzlePanelBlocker->gameObject().SetActive(false); }

    void SetupIcon(std::string text) { puzzleIcon->Setup(std::move(text)); }
    void ShowIcon() { puzzleIcon->Show(); }
    void HideIcon() { puzzleIcon->Hide(); }

    void ShowMenuNotificationIcon() { menuNotificationIcon->SetActive(true); }
    void HideMenuNotificationIcon() { menuNotificationIcon->SetActive(false); }
    // These do nothing without an entry.
    void HighlightSideMenuEntry();
    void UnHighlightSideMenuEntry();

    Handle<GameObject> menuNotificationIcon;
    Handle<PuzzleIcon> puzzleIcon;
    Handle<GameObject> sideMenuPanelContent;
    Prefab<PuzzleSideMenuEntry> puzzleSideMenuEntryPrefab;
    Prefab<GameObject> spacerToCopy;
    Handle<Button> puzzlePanelBlocker;  // its object holds the panel
    Handle<Button> puzzlePanelButton;
    Handle<LocalizationText> puzzlePanelTitle, puzzlePanelMessage;

private:
    Handle<GameObject> spacer;
    Handle<PuzzleSideMenuEntry> puzzleSideMenuEntry;
    bool initialized = false;
};

}  // namespace quor
