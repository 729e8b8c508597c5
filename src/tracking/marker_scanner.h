#pragma once

#include <string>

#include "display/loaded_content_entry.h"
#include "platform/core/event.h"
#include "platform/core/visit.h"
#include "platform/engine/component.h"
#include "store/busy_indicator.h"

namespace quor {

class HelloARCore;
class MarkerService;
class UIController;

// The marker-scanner mode: turns a recognised marker into a downloaded entry, hangs the content root
// under that marker and has the scene root show it. Its object also carries the MarkerService.
// Dataset targets report here in every camera mode, also while the object is off.
class MarkerScanner final : public Component {
public:
    void Init(HelloARCore& root);
    void InitDataSets();

    // Without a network it gives a popup instead, which leads to the main menu.
    void StartSearchingForMarker();
    void StopSearchingForMarker();

    // A later result takes the place of one that still waits for the CMS, and so does leaving the camera.
    Task<> OnMarkerIDResult(std::string markerID);
    Task<> OnMarkerDataSetResult(std::string markerID, Handle<GameObject> parent);

    void OnFlashToggle();

    Handle<GameObject> ceDisplayRoot;  // the marker tracker's content hangs under it
    Handle<GameObject> cloudTarget;

private:
    // One marker on its way to the screen. It belongs to the screen on which the marker came into view:
    // once the user has left that, it shows, asks and switches nothing, though a download still stores
    // its files.
    struct Find {
        LoadedContentEntryPtr loaded;
        Handle<GameObject> marker;
        Visit visit;
        BusyHold busy;
    };
    using Step = Task<> (MarkerScanner::*)(Find);

    Find BeginLookUp(Handle<GameObject> marker);
    void OnLookedUp(const Find& find);
    void AskToDownload(std::uint32_t size, Step download, const Find& find);
    Task<> Download(Find find);
    void Display(const Find& find);
    Task<> DownloadAsset(Find find);
    void HandOver(const Find& find);
    bool IsWanted(const Find& find) const;

    std::function<void()> SearchAgain();
    UIController& UI() const;

    Handle<HelloARCore> helloARCore;
    Handle<MarkerService> markerService;
    LoadedContentEntryPtr loadedContentEntry;  // of the latest find
    HandlerId searchResultHandler = 0;
    bool initialized = false;
};

}  // namespace quor
