#pragma once

#include "app/options.h"
#include "features/feature_service.h"
#include "ui/screens/forward.h"

// The optional features of the main scene, added to its finished screens.
namespace quor {

// Builds them all and has them start once the root's client handler is initialised.
FeatureService& BuildFeatures(HelloARCore& root, UIController& ui, Turntable& turntable,
                              const Options& options);

// Each is in a file of its name.
PuzzleController& BuildPuzzles(GameObject& features, UIController& ui);
NewsController& BuildNews(GameObject& features, MainMenuGUI& mainMenu);

}  // namespace quor
