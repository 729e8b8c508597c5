#pragma once

#include "platform/engine/component.h"

namespace quor {

class CheatController;
class HelloARCore;
class LegalController;
class NewsController;
class PuzzleController;
class SocialMediaButtonsController;
class Turntable;

// Holds the main scene's optional features. All but the puzzles may be left out.
class FeatureService final : public Component {
public:
    // Starts all but the social-media buttons. The root's client handler must be initialised.
    void Init(HelloARCore& helloARCore);
    // For the back key: closes the puzzle panel. False when it is not open.
    bool ClosePanel() const;

    Handle<PuzzleController> puzzleController;
    Handle<LegalController> legalController;
    Handle<NewsController> newsController;
    Handle<CheatController> cheatController;
    Handle<SocialMediaButtonsController> socialMediaButtonsController;
    Handle<Turntable> turntable;
};

}  // namespace quor
