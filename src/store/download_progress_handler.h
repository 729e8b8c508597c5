#pragma once

#include <utility>

#include "store/busy_indicator.h"

namespace quor {

// Counts one run of downloads and writes how far it is into the busy panel, through the hold of the job
// that started the run; showing the panel is that job's part.
class DownloadProgressHandler {
public:
    explicit DownloadProgressHandler(BusyHold busyPanel = {}) : busyPanel(std::move(busyPanel)) {}

    void Clear();
    // Of the current file, from 0 to 1.
    void SetProgress(float progress) const;

    int filesToDownload = 1;
    int filesDownloaded = 0;

private:
    BusyHold busyPanel;
};

}  // namespace quor
