#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "display/display_host.h"
#include "platform/engine/resources.h"

namespace quor {

// Puts the asset packs of one content entry into the scene, for one viewer, and runs their graphs.
class ContentEntryDisplay final : public Component {
public:
    void Initialize(DisplayHost& root);

    // Updates the entry and shows its root pack in place of all else, without waiting.
    void StartDisplaying(LoadedContentEntryPtr entry);
    // Unloads everything; loads that still wait end without showing anything.
    void StopDisplaying();
    // Whether that entry is shown or on its way.
    bool IsDisplaying(const ContentEntry& entry) const;

    const Bounds& CurrentBounds() const { return currentBounds; }

private:
    Bounds currentBounds;
};

}  // namespace quor
