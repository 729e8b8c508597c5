/*
 * Builds the media module's record, pairing a factory for FFmpeg decoders with the capture opener,
 * and exports it.
 */
#include "backends/capture/capture.h"
#include "backends/modules/module_entries.h"

namespace quor::modules {
namespace {

const Media kMedia{
    .makeDecoder = [](VideoPacing pacing) -> std::unique_ptr<MediaDecoder> {
        return std::make_unique<FfmpegDecoder>(pacing);
    },
    .openCapture = OpenCapture,
};

}  // namespace
}  // namespace quor::modules

QUOR_MODULE_ENTRY(quor::modules::kMedia)
