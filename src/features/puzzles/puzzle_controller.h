#pragma once

#include <string>

#include "features/puzzles/puzzle_service.h"

namespace quor {

class HelloARCore;
class PuzzleGUI;

// Plays the puzzles: checks every entry that is shown with the PuzzleService on its object, and
// tells the user of the result.
class PuzzleController final : public Component {
public:
    // Once. The side menu gets its puzzle entry only when an earlier run has stored puzzles.
    void Init(HelloARCore& root);
    void DownloadPuzzles() { puzzleService->GetPuzzles().Detach(); }
    // Of several results, the last one stays on the screen.
    void CheckContentEntry(const std::string& contentEntryId);

    void OnIconAnimEnded();
    void OnPuzzleButtonClicked();
    void OnPuzzlePanelButtonClicked();

    Handle<PuzzleGUI> puzzleGUI;

private:
    void OnSolved(const SolutionData& solution);
    void OnProgressed(const SolutionData& solution);
    void OnFailed(const SolutionData& solution);
    void Announce(const SolutionData& solution, const std::string& titleId, const std::string& textId,
                  const std::string& iconLabel);

    Handle<PuzzleService> puzzleService;
    Handle<HelloARCore> helloARCore;
    bool initialized = false;
};

}  // namespace quor
