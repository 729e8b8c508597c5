#pragma once

#include <string>

#include "display/loaded_content_entry.h"
#include "platform/core/event.h"
#include "platform/core/geometry.h"
#include "platform/engine/component.h"
#include "store/busy_indicator.h"

namespace quor {

class ContentEntryDisplay;
class QuorClientHandler;
class RoamviewCamController;
class ThumbnailGeneratorCamera;

// With the box around the shown models, in the world.
using GetBoundsEvent = Event<const Bounds&>;
// With the id of the shown entry.
using OnContentLoadedEvent = Event<const std::string&>;

// The scene root, as far as displays, the roaming viewer and the thumbnails need it. HelloARCore
// derives from it.
class DisplayHost : public Component {
public:
    // Fades the busy panel in for a new job, with that info and no progress text.
    virtual BusyHold ShowBusyPanel(const std::string& info) = 0;
    // That display could not show its entry: says so, in a popup whose closing leaves the display's viewer.
    // The display has taken its busy panel away.
    virtual void ShowLoadingFailure(const ContentEntryDisplay& display) = 0;

    Handle<ThumbnailGeneratorCamera> thumbnailGeneratorCamera;
    Handle<RoamviewCamController> roamviewCamController;
    Handle<QuorClientHandler> quorClientHandler;
    LoadedContentEntryPtr currentContentEntry;

    // A display raises these two, in this order, shortly after it has shown an entry.
    GetBoundsEvent getBoundsEvent;
    OnContentLoadedEvent onContentLoadedEvent;
};

}  // namespace quor
