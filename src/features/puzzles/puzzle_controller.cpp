/*
 * Turns puzzle results into messages on the screen. An entry that has loaded goes to the
 * PuzzleService, and the states it returns decide between an announcement with an icon and hiding
 * the icon. When the icon's animation ends, markers in the side menu take over, until the panel
 * button clears them.
 */
#include "features/puzzles/puzzle_controller.h"

#include "config/quor_client_handler.h"
#include "features/puzzles/puzzle_gui.h"
#include "platform/core/log.h"
#include "platform/engine/game_object.h"
#include "scene/hello_ar_core.h"
#include "ui/language/localization_service.h"
#include "ui/screens/ui_controller.h"

namespace quor {

void PuzzleController::Init(HelloARCore& root) {
    if (initialized) return;
    helloARCore = root;
    puzzleGUI->Init(*this, [self = Handle(*this)] { self->OnPuzzlePanelButtonClicked(); });
    puzzleService = gameObject().GetComponent<PuzzleService>();
    // Returning here leaves initialized false, so a later Init tries again.
    if (!puzzleService) return LogError("{}: could not find PuzzleService!", gameObject().name);
    puzzleService->Init(*root.quorClientHandler);
    // Subscribed after the service is found and set up, because CheckContentEntry uses it without
    // a check.
    root.onContentLoadedEvent.Add(*this, [this](const std::string& id) { CheckContentEntry(id); });
    DownloadPuzzles();
    if (!puzzleService->Puzzles().empty()) puzzleGUI->ShowMenuEntry(*this, true);
    initialized = true;
}

void PuzzleController::CheckContentEntry(const std::string& contentEntryId) {
    // Results are handled in the order in which the service returns them, so a later one
    // overwrites the panel and icon of an earlier one. A state other than these three has no
    // effect.
    for (const auto& [state, solution] : puzzleService->CheckContentEntry(contentEntryId)) {
        if (state == SolvingStateEnum::SOLVED) OnSolved(solution);
        if (state == SolvingStateEnum::INPROGRESS) OnProgressed(solution);
        if (state == SolvingStateEnum::FAILED) OnFailed(solution);
    }
}

void PuzzleController::OnSolved(const SolutionData& solution) {
    Announce(solution, "PUZZLE_SOLVED_TITLE", "PUZZLE_SOLVED_TEXT", "WIN");
    LogInfo("<color=lime>Puzzle SOLVED !!!</color>");
}

void PuzzleController::OnProgressed(const SolutionData& solution) {
    Announce(solution, "PUZZLE_IN_PROGRESS_TITLE", "PUZZLE_IN_PROGRESS_TEXT", "WiP");
    LogInfo("<color=cyan>Puzzle Progressed !!!</color>");
}

void PuzzleController::OnFailed(const SolutionData&) {
    // This also hides an icon that an earlier result of the same entry has just shown. The panel's
    // text stays as it was.
    puzzleGUI->HideIcon();
    LogInfo("<color=red>Puzzle Failed !!!</color>");
}

void PuzzleController::Announce(const SolutionData& solution, const std::string& titleId,
                                const std::string& textId, const std::string& iconLabel) {
    const Puzzle* puzzle = puzzleService->FindPuzzle(solution.puzzleId);
    // A solution whose puzzle is not found changes nothing on the screen, though the caller still
    // logs its line.
    if (!puzzle) return;
    const LocalizationService& texts = LocalizationService::Instance();
    // The title is joined on directly, so a space before it must come from the translated text.
    puzzleGUI->SetupPanel(texts.GetTranslatedText(titleId), texts.GetTranslatedText(textId) + puzzle->title);
    puzzleGUI->SetupIcon(iconLabel);
    puzzleGUI->ShowIcon();
}

// Moves the notice from the icon to the side menu, where it stays until OnPuzzlePanelButtonClicked
// takes both markers away.
void PuzzleController::OnIconAnimEnded() {
    puzzleGUI->HideIcon();
    puzzleGUI->ShowMenuNotificationIcon();
    puzzleGUI->HighlightSideMenuEntry();
}

void PuzzleController::OnPuzzleButtonClicked() {
    LogInfo("<color=lime>PuzzleIcon clicked");
    helloARCore->uiController->HideSideMenu();
    puzzleGUI->ShowPanel();
}

// Init passes this to the GUI as its callback, through a handle to the controller.
void PuzzleController::OnPuzzlePanelButtonClicked() {
    puzzleGUI->HideMenuNotificationIcon();
    puzzleGUI->UnHighlightSideMenuEntry();
}

}  // namespace quor
