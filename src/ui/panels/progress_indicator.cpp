/*
 * Copies the public fields into the two texts on each Update; a progress of 0.5 shows as 50 with
 * one decimal.
 */
#include "ui/panels/progress_indicator.h"

#include "platform/engine/engine.h"

namespace quor {

void ProgressIndicator::Update() {
    progressTextGUI->SetText(showProgress ? Engine::Current().culture().Fixed(progress * 100, 1) + " %" : "");
    infoTextGUI->SetText(infoText);
}

}  // namespace quor
