/*
 * Turns the two counters and a fraction into the panel's two texts, and skips the formatting once
 * the hold has lapsed.
 */
#include "store/download_progress_handler.h"

#include <cmath>

#include <fmt/core.h>

#include "platform/engine/engine.h"

namespace quor {

void DownloadProgressHandler::Clear() {
    filesToDownload = 1;
    filesDownloaded = 0;
}

void DownloadProgressHandler::SetProgress(float progress) const {
    if (!busyPanel.Holds()) return;
    busyPanel.SetInfo(fmt::format("Downloading {} / {}", filesDownloaded + 1, filesToDownload));
    // 0.4567 becomes 457 and so 45.7; 0.0625 gives the tie 62.5, which becomes 62 and so 6.2.
    const double percent = std::nearbyint(progress * 1000) / 10.0;  // a tie goes to the even number
    busyPanel.SetProgress(Engine::Current().culture().Fixed(percent, 1) + " %");
}

}  // namespace quor
