#pragma once

#include "scene/hello_ar_core.h"
#include "support/journey/gui_state_printer.h"
#include "support/journey/journey_test.h"
#include "ui/screens/ui_controller.h"

namespace quor::test {

// A journey through the main scene that may also look behind the screens.
class MainSceneTest : public JourneyTest {
protected:
    // Starts in the main scene and waits for its start-up.
    void StartMain();

    HelloARCore& root() const;
    UIController& ui() const { return *root().uiController; }
    bool IsActive(const std::string& path) const;

    // Lets fades and slides end.
    void Settle() { app->Wait(0.5); }
    // The back key, then Settle.
    void GoBack();
    // Chooses that entry of the side menu.
    void Navigate(const std::string& entry);
    // One finger, in pixels.
    void Drag(Vector2 from, Vector2 to);

    // From the main menu; waits for the list.
    void OpenArchive();
    // Until the archive that is open has its list and all work has ended.
    void AwaitArchiveList();
    // Whether the archive lists that entry or group, in view or not.
    bool IsListed(const std::string& name) const;
    // Scrolls the archive to the entry or group of that name.
    void ScrollTo(const std::string& name);
    // Of the listed entry with that name.
    void OpenContextMenu(const std::string& name);
    // Taps the listed entry and waits until it is shown.
    void Play(const std::string& name);
};

}  // namespace quor::test
