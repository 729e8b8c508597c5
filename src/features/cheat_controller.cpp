/*
 * Counts taps on two buttons and unlocks the content once both runs are armed. Both click handlers
 * go through Tapped, which gets its own run and the other one.
 */
#include "features/cheat_controller.h"

#include "config/quor_client_handler.h"
#include "model/content.h"
#include "platform/core/log.h"
#include "platform/engine/game_object.h"
#include "platform/widgets/button.h"
#include "scene/hello_ar_core.h"

namespace quor {

void CheatController::Init(HelloARCore& helloARCore) {
    quorClientHandler = helloARCore.quorClientHandler;
    first.taps = second.taps = 0;
    button1->GetOrAddComponent<Button>().onClick.Add(*this, [this] { Button1Clicked(); });
    button2->GetOrAddComponent<Button>().onClick.Add(*this, [this] { Button2Clicked(); });
}

void CheatController::Tapped(Run& run, int count, Run& other) {
    // A tap here restarts the other count but leaves the other run armed if it was.
    other.taps = 0;
    if (++run.taps == count) run.armed = true;
    // With a count of 3, the third tap arms the run and a fourth sets taps back to 0.
    if (run.taps > count) run.taps = 0;
    if (first.armed && second.armed) OpenSesame();
}

void CheatController::OpenSesame() {
    first.armed = second.armed = false;
    LogInfo("OpenSesame!");
    AssetService& store = quorClientHandler->AssetService();
    for (const ContentEntryPtr& entry : store.GetAllContentEntries()) store.ArchiveCheat(entry->_id);
}

}  // namespace quor
