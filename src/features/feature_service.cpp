/*
 * Hands the scene root to the features that are present, and lets the back key close the puzzle
 * panel.
 */
#include "features/feature_service.h"

#include "display/roaming/turntable.h"
#include "features/cheat_controller.h"
#include "features/legal/legal_controller.h"
#include "features/news/news_controller.h"
#include "features/puzzles/puzzle_controller.h"
#include "features/puzzles/puzzle_gui.h"
#include "scene/hello_ar_core.h"

namespace quor {

void FeatureService::Init(HelloARCore& helloARCore) {
    puzzleController->Init(helloARCore);
    if (turntable) turntable->Init(helloARCore);
    if (legalController) legalController->Init(helloARCore);
    // The news controller takes the client handler itself, so the root's handle must be set by
    // now.
    if (newsController) newsController->Init(*helloARCore.quorClientHandler);
    if (cheatController) cheatController->Init(helloARCore);
}

bool FeatureService::ClosePanel() const {
    PuzzleGUI& puzzleGUI = *puzzleController->puzzleGUI;
    // The blocker stands for the whole panel. It counts as open just when its parents are active
    // too.
    if (!puzzleGUI.puzzlePanelBlocker->gameObject().ActiveInHierarchy()) return false;
    puzzleGUI.HidePanel();
    return true;
}

}  // namespace quor
