#pragma once

#include <utility>

#include "platform/engine/object.h"
#include "store/busy_indicator.h"

namespace quor {

// Writes how far a run of downloads is into the busy panel; showing the panel is the caller's job.
class DownloadProgressHandler {
public:
    explicit DownloadProgressHandler(Handle<BusyIndicator> busyPanel = {})
        : busyPanel(std::move(busyPanel)) {}

    void Clear();
    // Of the current file, from 0 to 1.
    void SetProgress(float progress) const;

    int filesToDownload = 1;
    int filesDownloaded = 0;

private:
    Handle<BusyIndicator> busyPanel;
};

}  // namespace quor
