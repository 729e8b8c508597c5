/*
 * Wires the puzzle icon, the side menu entry and the panel to their clicks, and shows or hides
 * them on request. PuzzleGUI::Init must come first, as it hides panel, dot and icon and gives the
 * icon its controller. The menu entry is created and destroyed by ShowMenuEntry, and its click
 * goes to the controller, while a click on the panel or its blocker closes the panel.
 */
#include "features/puzzles/puzzle_gui.h"

#include "features/puzzles/puzzle_controller.h"

namespace quor {
namespace {

// Among the side menu's children.
constexpr std::size_t kSpacerPosition = 5, kEntryPosition = 6;

}  // namespace

void PuzzleIcon::Init(PuzzleController& controller) {
    puzzleController = controller;
    Hide();
}

void PuzzleIcon::Show() {
    gameObject().SetActive(true);
    // Without the stop, a Show during a running clip might leave that clip to run on.
    iconAnim->Stop(kClip);
    iconAnim->Play(kClip);
}

// The icon stays active here; hiding it is left to a call of Hide.
void PuzzleIcon::OnAnimEnded() {
    puzzleController->OnIconAnimEnded();
}

void PuzzleSideMenuEntry::Init(PuzzleController& controller) {
    if (std::exchange(initialized, true)) return;
    gameObject().SetSiblingIndex(kEntryPosition);
    UnHighlight();
    puzzleButton->onClick.Add(controller, [&controller] { controller.OnPuzzleButtonClicked(); });
}

void PuzzleGUI::Init(PuzzleController& controller, std::function<void()> onPanelButtonClicked) {
    if (std::exchange(initialized, true)) return;
    gameObject().SetActive(true);
    HidePanel();
    HideMenuNotificationIcon();
    puzzleIcon->Init(controller);
    puzzlePanelBlocker->onClick.Add(*this, [this] { HidePanel(); });
    puzzlePanelButton->onClick.Add(*this, [this, action = std::move(onPanelButtonClicked)] {
        // Hiding comes first, so that an action which shows the panel again is not undone.
        HidePanel();
        if (action) action();
    });
}

void PuzzleGUI::ShowMenuEntry(PuzzleController& controller, bool show) {
    if (!show) {
        if (spacer) spacer->Destroy();
        if (puzzleSideMenuEntry) puzzleSideMenuEntry->gameObject().Destroy();
        return;
    }
    spacer = spacerToCopy(*sideMenuPanelContent);
    spacer->SetSiblingIndex(kSpacerPosition);
    puzzleSideMenuEntry = puzzleSideMenuEntryPrefab(*sideMenuPanelContent);
    puzzleSideMenuEntry->Init(controller);
}

void PuzzleGUI::SetupPanel(std::string title, std::string message) {
    puzzlePanelTitle->SetText(std::move(title));
    puzzlePanelMessage->SetText(std::move(message));
}

void PuzzleGUI::HighlightSideMenuEntry() {
    if (puzzleSideMenuEntry) puzzleSideMenuEntry->Highlight();
}

void PuzzleGUI::UnHighlightSideMenuEntry() {
    if (puzzleSideMenuEntry) puzzleSideMenuEntry->UnHighlight();
}

}  // namespace quor
